#!/usr/bin/env bash
# Renders the controls gallery (or the pages given) to PNGs in English and Arabic, at
# 1920×1336 and 1280×800:
#   bash tools/screenshots.sh OUTPUT_FOLDER [PAGE ...]
# With --access, walks the getting-in pages end to end against the development backend
# instead (sign-up, sign-in, unlock, recovery, reset) and keeps each page on the way:
#   bash tools/screenshots.sh --access OUTPUT_FOLDER
# With --appstream, takes the three pictures the AppStream metadata shows (the dashboard and
# the send dialog in English, the settings page in Arabic, at 1280×800) into
# packaging/screenshots/, from where they are published on the product site:
#   bash tools/screenshots.sh --appstream
# Builds the tool into $VELORAPAY_BUILD_DIR (default build/dev, the dev preset) first. Draws under Xvfb when
# it is installed, on the offscreen platform otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
access=false
[[ "${1:-}" == --access ]] && { access=true; shift; }
if [[ "${1:-}" == --appstream ]]; then
  build=${VELORAPAY_BUILD_DIR:-build/dev}
  [[ -f "$build/build.ninja" ]] || cmake --preset dev >/dev/null
  cmake --build "$build" --target devserver_tests --parallel 2
  shots=$(mktemp -d)
  trap 'rm -rf "$shots"' EXIT
  take() { # LOCALE CASE
    mkdir -p "$shots/$1"
    VELORAPAY_SNAPSHOT_DIR="$shots/$1" VELORAPAY_SNAPSHOT_LOCALE=$1 VELORAPAY_SNAPSHOT_SIZE=1280x800 VELORAPAY_SNAPSHOT_CLEAN=1 \
      QT_QPA_PLATFORM=offscreen dbus-run-session -- "$build/tests/devserver_tests" --gtest_filter="$2" >/dev/null
  }
  take en_US "AccessPages.SignedInTheDashboardShowsTheWalletAndRefreshes"
  take ar_AE "SettingsPages.TheSmallDialogsAndTheLanguageSwitchedThereAndBack"
  mkdir -p packaging/screenshots
  cp "$shots/en_US/dashboard-home.png" packaging/screenshots/dashboard.png
  cp "$shots/en_US/send-form.png" packaging/screenshots/send.png
  cp "$shots/ar_AE/settings.png" packaging/screenshots/settings-ar.png
  exit 0
fi
(($#)) || { echo "usage: $0 [--access] OUTPUT_FOLDER [PAGE ...]" >&2; exit 2; }
output=$(realpath -m "$1")
shift
build=${VELORAPAY_BUILD_DIR:-build/dev}
[[ -f "$build/build.ninja" ]] || cmake --preset dev >/dev/null
if $access; then
  cmake --build "$build" --target devserver_tests --parallel 2
  for locale in en_US ar_AE; do
    for size in 1920x1336 1280x800; do
      mkdir -p "$output/$locale-$size"
      VELORAPAY_SNAPSHOT_DIR="$output/$locale-$size" VELORAPAY_SNAPSHOT_LOCALE=$locale VELORAPAY_SNAPSHOT_SIZE=$size \
        QT_QPA_PLATFORM=offscreen dbus-run-session -- "$build/tests/devserver_tests" --gtest_filter="AccessPages.*"
    done
  done
  exit 0
fi
cmake --build "$build" --target velorapay-screenshots --parallel 2
tool="$build/tools/screenshots/velorapay-screenshots"
if command -v xvfb-run >/dev/null; then
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1336x24" "$tool" "$output" "$@"
else
  QT_QPA_PLATFORM=offscreen "$tool" "$output" "$@"
fi
