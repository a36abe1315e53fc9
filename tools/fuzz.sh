#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, with clang and libFuzzer) into build/fuzz and runs each on a
# copy of its seed corpus for a bounded time:
#   bash tools/fuzz.sh [seconds per target]   (8 when not given: 40 s for the five, one a core)
#   bash tools/fuzz.sh --seeds                rewrites fuzz/corpus/ from real traffic with the
#                                             development backend (needs build/ci's devserver_tests)
# A target that crashes keeps its input in build/fuzz/findings/ and fails the run; turn the
# input into a regular test of the reader before fixing it.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(reply contacts credentials command_input request)

if [[ ${1:-} == --seeds ]]; then
  VELORAPAY_FUZZ_CORPUS=$PWD/fuzz/corpus QT_QPA_PLATFORM=offscreen \
    build/ci/tests/devserver_tests --gtest_also_run_disabled_tests --gtest_filter='FuzzSeeds.DISABLED_Write'
  exit
fi
seconds=${1:-8}

bash tools/install-deps.sh
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz --parallel "$(nproc)"

findings=build/fuzz/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One target a core at a time: each is single-threaded, so the run takes a half of the time on
# two cores for the same fuzzing.
fuzz() {
  local target=$1
  # New inputs go to a scratch copy: the committed corpus stays the small seed set.
  cp -r "fuzz/corpus/$target" "$work/$target"
  if ! "build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$target-" "$work/$target" >"$work/$target.log" 2>&1; then
    touch "$work/$target.failed"
  fi
}
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
  echo "fuzzing $target for $seconds s"
  fuzz "$target" &
done
wait
failed=()
for target in "${targets[@]}"; do
  if [[ -e "$work/$target.failed" ]]; then
    tail -40 "$work/$target.log"
    failed+=("$target")
  else
    echo "$target: $(grep -E "^stat::number_of_executed_units|^Done" "$work/$target.log" | tail -1)"
  fi
done
if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $findings)"
  exit 1
fi
