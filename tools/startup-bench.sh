#!/usr/bin/env bash
# Start-up and memory of the client beside a bare Qt Quick window (tools/bench/startup.py), on a
# desktop of its own (tools/desktop-session.sh) against the development backend:
#   bash tools/startup-bench.sh [--runs N] [--history ROWS[,ROWS...]] [--settle SECONDS] [--breakdown]
# (5 runs; 10,000 and 100,000 rows and 3 s to settle by default; --breakdown adds where the resident memory lies, by mapping)
# Uses $VELORAPAY_BUILD_DIR (default build/ci); for figures that mean something, build the dev
# preset (optimised) and run with VELORAPAY_BUILD_DIR=build/dev on an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash tools/desktop-session.sh /usr/bin/python3 tools/bench/startup.py "$@"
