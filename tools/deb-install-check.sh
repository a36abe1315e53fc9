#!/usr/bin/env bash
# Installs the Debian package on a clean Debian 12 and starts it there, as on a person's fresh
# machine: a minimal Debian 12 is made in a folder of its own (debootstrap), apt-get installs the
# package with the dependencies it names and nothing it only recommends, and the program must
# answer --version and draw its first frame under Xvfb. Needs root and Debian's mirror.
#   bash tools/deb-install-check.sh [PACKAGE.deb]   (default: the newest build/release/velorapay_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(realpath "${1:-$(ls -t build/release/velorapay_*.deb | head -1)}")
command -v debootstrap >/dev/null || apt-get install -y debootstrap
root=$(mktemp -d /tmp/velorapay-debian12.XXXXXX)
cleanup() {
  for mounted in dev/pts dev proc; do umount "$root/$mounted" 2>/dev/null || true; done
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$root.log" 2>&1 ||
  { tail -20 "$root.log"; exit 1; }
rm -f "$root.log"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp "$deb" "$root/tmp/velorapay.deb"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -q
in_root apt-get install -y -q --no-install-recommends /tmp/velorapay.deb
in_root velorapay --version
# Only what the check needs beside the package: a screen.
in_root apt-get install -y -q --no-install-recommends xvfb xauth
output=$(in_root env QT_LOGGING_RULES="velorapay.frames.info=true" QT_QPA_PLATFORM=xcb \
  timeout 30 xvfb-run -a velorapay 2>&1 || true)
if grep -q "first frame of SplashRoute" <<<"$output"; then
  echo "installed on a clean Debian 12 and drew its first frame"
else
  echo "$output" | tail -30
  echo "the program did not draw its first frame on a clean Debian 12" >&2
  exit 1
fi
