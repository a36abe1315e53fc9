#!/usr/bin/env bash
# Checks every QML file of the client with qmllint against the built module
# (build/<preset>/qml/Velorapay, from the folder given or $VELORAPAY_BUILD_DIR, default build/dev),
# writes the whole report to <build>/qmllint.txt and prints its warnings counted by kind.
# A report only: it always succeeds, so that a warning never stops the tests.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-${VELORAPAY_BUILD_DIR:-build/dev}}
qmllint=/usr/lib/qt6/bin/qmllint
if [[ ! -x $qmllint || ! -f $build/qml/Velorapay/qmldir ]]; then
  echo "qmllint: skipped (no qmllint, or no module built in $build)"
  exit 0
fi
mapfile -t files < <(find src -name '*.qml' | sort)
"$qmllint" -I "$build/qml" "${files[@]}" >"$build/qmllint.txt" 2>&1
warnings=$(grep -c '^Warning' "$build/qmllint.txt")
echo "qmllint: ${#files[@]} files, $warnings warnings (whole report: $build/qmllint.txt); by kind:"
grep '^Warning' "$build/qmllint.txt" | sed -E 's/^Warning: [^ ]+ //; s/"[^"]*"/"…"/g' | sort | uniq -c | sort -rn

exit 0
