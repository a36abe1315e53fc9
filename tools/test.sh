#!/usr/bin/env bash
# Installs, builds (the ci preset) and runs every test headless. The tests run on a private D-Bus session
# with an unlocked gnome-keyring, in throw-away XDG folders, so nothing touches the
# user's own keychain or settings. Ends by printing how long each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."
stages=()
mark=$SECONDS
# Records how long the stage that just ended took.
stage() {
  stages+=("$(printf '%-22s %4d s' "$1" $((SECONDS - mark)))")
  mark=$SECONDS
}
report() {
  echo "stage times:"
  for line in "${stages[@]}"; do echo "  $line"; done
  echo "  total                  $SECONDS s"
}
trap report EXIT
bash tools/install-deps.sh
stage "install"
bash tools/build.sh ci
stage "build"
export VELORAPAY_BUILD_DIR=build/ci
bash tools/qmllint.sh build/ci
stage "qmllint report"
dbus-run-session -- bash tools/test-session.sh "$@"
stage "test programs"
# With no ctest arguments, also walk the client over the accessibility bus as a screen reader would.
if ((! $#)); then
  bash tools/a11y-walk.sh
  stage "accessibility walk"
fi
