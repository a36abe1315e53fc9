#!/usr/bin/env bash
# Installs, builds the sanitize preset (the ci build under AddressSanitizer with leak checking, and
# UndefinedBehaviorSanitizer) and runs every test headless on it. The tests run on a private D-Bus
# session with an unlocked gnome-keyring, in throw-away XDG folders, so nothing touches the user's own
# keychain or settings. Then, unless ctest arguments were given: the accessibility walk, the fault
# soak, 40 s of fuzzing, the start-up benchmark's smoke run and lintian on the Debian package when one was
# made. Ends by printing how long each stage took.
#   bash tools/test.sh [CTEST ARGUMENTS]
set -euo pipefail
cd "$(dirname "$0")/.."
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The test programs check for leaks at exit. Allocation stacks are unwound from the unwind tables,
# not the frame pointers: Qt and the system libraries have none, and a leak's stack would stop
# inside the library, where no suppression can tell whose it is. Ten frames reach the library call
# a suppression names, at half the cost of the default thirty; a report's own stack is still full.
test_asan=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=10
test_lsan="suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0"
# The client on a desktop (the walk, the benchmark) draws with Mesa's llvmpipe, whose JIT registers
# its code's unwind tables with a lock held while it allocates; unwinding from the tables there
# deadlocks. Those stages unwind by frame pointers and leave leaks to the test programs.
client_asan=detect_leaks=0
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
ASAN_OPTIONS=$test_asan LSAN_OPTIONS=$test_lsan dbus-run-session -- bash tools/test-session.sh "$@"
stage "test programs"
if ((! $#)); then
  # The client over the accessibility bus, as a screen reader drives it.
  ASAN_OPTIONS=$client_asan bash tools/a11y-walk.sh
  stage "accessibility walk"
  # The client used for 90 s while the backend fails under it, with a fixed seed.
  ASAN_OPTIONS=$client_asan bash tools/soak.sh --seconds 90 --seed 1
  stage "fault soak"
  bash tools/fuzz.sh
  stage "fuzzing"
  # One run, a short history, no pause to settle: that the benchmark still measures, not what it
  # measures.
  ASAN_OPTIONS=$client_asan bash tools/startup-bench.sh --runs 1 --history 1000 --settle 0
  stage "start-up benchmark"
  # Debian's package checker, when a release package was made (CI makes none).
  bash tools/lintian-check.sh
  stage "lintian"
fi
