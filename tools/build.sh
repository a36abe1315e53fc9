#!/usr/bin/env bash
# Installs what is missing, then configures and builds a preset into build/<preset>:
#   bash tools/build.sh [dev|ci|sanitize|release]    (dev when not given)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
# The dev preset builds the benchmarks too, which need their library.
if [[ $preset == dev ]]; then bash tools/install-deps.sh dev; else bash tools/install-deps.sh; fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)"
