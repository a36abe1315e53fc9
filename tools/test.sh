#!/usr/bin/env bash
# Installs, builds (the ci preset) and runs every test headless. The tests run on a private D-Bus session
# with an unlocked gnome-keyring, in throw-away XDG folders, so nothing touches the
# user's own keychain or settings.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh ci
export VELORAPAY_BUILD_DIR=build/ci
bash tools/qmllint.sh build/ci
dbus-run-session -- bash tools/test-session.sh "$@"
# With no ctest arguments, also walk the client over the accessibility bus as a screen reader would.
(($#)) || bash tools/a11y-walk.sh
