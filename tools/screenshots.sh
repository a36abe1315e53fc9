#!/usr/bin/env bash
# Renders the controls gallery (or the pages given) to PNGs in English and Arabic, at
# 1920×1336 and 1280×800:
#   bash tools/screenshots.sh OUTPUT_FOLDER [PAGE ...]
# Builds the tool into $VELORAPAY_BUILD_DIR (default build/) first. Draws under Xvfb when
# it is installed, on the offscreen platform otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
(($#)) || { echo "usage: $0 OUTPUT_FOLDER [PAGE ...]" >&2; exit 2; }
output=$(realpath -m "$1")
shift
build=${VELORAPAY_BUILD_DIR:-build}
[[ -f "$build/build.ninja" || -f "$build/Makefile" ]] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" --target velorapay-screenshots --parallel 2
tool="$build/tools/screenshots/velorapay-screenshots"
if command -v xvfb-run >/dev/null; then
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1336x24" "$tool" "$output" "$@"
else
  QT_QPA_PLATFORM=offscreen "$tool" "$output" "$@"
fi
