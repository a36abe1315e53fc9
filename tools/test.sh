#!/usr/bin/env bash
# Installs, builds the sanitize preset (the ci build under AddressSanitizer with leak checking, and
# UndefinedBehaviorSanitizer) and runs every test headless on it. The tests run on a private D-Bus
# session with an unlocked gnome-keyring, in throw-away XDG folders, so nothing touches the user's own
# keychain or settings. Then, unless ctest arguments were given: the accessibility walk, 40 s of
# fuzzing and the start-up benchmark's smoke run. Ends by printing how long each stage took.
#   bash tools/test.sh [CTEST ARGUMENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
# Allocation stacks are unwound from the unwind tables, not the frame pointers: Qt and the system libraries have no
# frame pointers, and without them a leak's stack stops inside the library where no suppression can
# tell whose it is. Ten frames reach the library call a suppression names, at half the cost of the
# default thirty; a report's own stack is still taken in full.
export ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=10 \
  LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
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
bash tools/build.sh sanitize
stage "build"
export VELORAPAY_BUILD_DIR=build/sanitize
bash tools/qmllint.sh "$VELORAPAY_BUILD_DIR"
stage "qmllint report"
dbus-run-session -- bash tools/test-session.sh "$@"
stage "test programs"
if ((! $#)); then
  # The client over the accessibility bus, as a screen reader drives it.
  bash tools/a11y-walk.sh
  stage "accessibility walk"
  bash tools/fuzz.sh
  stage "fuzzing"
  # One run, a short history: that the benchmark still measures, not what it measures.
  bash tools/startup-bench.sh --runs 1 --history 1000
  stage "start-up benchmark"
fi
