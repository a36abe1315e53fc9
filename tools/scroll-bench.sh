#!/usr/bin/env bash
# Frame times of the history and the market list scrolled at a steady speed, beside a plain
# Qt Quick ListView of as many one-line rows (tools/bench/scrolling.py), on a desktop of its
# own (tools/desktop-session.sh) against the development backend:
#   bash tools/scroll-bench.sh [--runs N] [--history ROWS] [--seconds S]   (3 runs, 10,000 rows, 8 s)
# Uses $VELORAPAY_BUILD_DIR (default build/ci); for figures that mean something, build the dev
# preset (optimised) and run with VELORAPAY_BUILD_DIR=build/dev on an otherwise idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash tools/desktop-session.sh /usr/bin/python3 tools/bench/scrolling.py "$@"
