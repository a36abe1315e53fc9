#!/usr/bin/env bash
# The fault soak: the client driven for a while over the accessibility bus and the keyboard by a
# seeded random choice of actions, while the development backend fails under it (tools/a11y/soak.py),
# on a desktop of its own (tools/desktop-session.sh). Ends with the summary line
# "actions=… faults=… violations=… rss_start=… rss_end=…" and status 1 on any violation.
#   bash tools/soak.sh [--minutes N | --seconds N] [--seed S] [--out FOLDER]
#                      [--actions NAME,... --faults NAME,... --fault-rate R]
# The same seed makes the same choices. --actions, --faults and --fault-rate narrow the choice, to
# loop one kind alone (say --actions "switch accounts" --fault-rate 0); resident memory is printed
# after every action. Uses the build in $VELORAPAY_BUILD_DIR (default build/ci);
# the client runs with an 8-second request timeout. The client's log, the backend's log after a
# restart and a screenshot of each violation are kept in FOLDER (default: a new folder under /tmp).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=90 seed=1 out= narrow=()
while (($#)); do
  case $1 in
    --minutes) seconds=$(($2 * 60)); shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --actions | --faults | --fault-rate) narrow+=("$1" "$2"); shift 2 ;;
    *) echo "usage: $0 [--minutes N | --seconds N] [--seed S] [--out FOLDER]" \
      "[--actions NAME,... --faults NAME,... --fault-rate R]" >&2; exit 2 ;;
  esac
done
out=$(realpath "${out:-$(mktemp -d /tmp/velorapay-soak.XXXXXX)}")
mkdir -p "$out"
echo "soak: ${seconds} s, seed $seed, findings in $out"
# Under AddressSanitizer freed memory waits in a quarantine (256 MiB by default) before it is used
# again, which would read as growth; a small one keeps resident memory a measure of what is held.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=8"
exec bash tools/desktop-session.sh /usr/bin/python3 tools/a11y/soak.py --seconds "$seconds" --seed "$seed" \
  --request-timeout 8 --out "$out" "${narrow[@]}"
