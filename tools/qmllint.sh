#!/usr/bin/env bash
# Prints qmllint's report on every QML file of the client, checked against the built module
# (build/<preset>/qml/Velorapay, from the folder given or $VELORAPAY_BUILD_DIR, default build/dev).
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
report=$("$qmllint" -I "$build/qml" "${files[@]}" 2>&1)
warnings=$(grep -c '^Warning' <<<"$report")
echo "$report"
echo "qmllint: ${#files[@]} files, $warnings warnings"
exit 0
