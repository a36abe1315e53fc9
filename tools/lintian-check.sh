#!/usr/bin/env bash
# Debian's package checker on the release package and its debug-symbol package, when they were
# made (`cpack -G DEB` in build/release): no error and no warning may remain. Without a package
# there is nothing to check.
#   bash tools/lintian-check.sh [PACKAGE.deb]   (default: the newest build/release/velorapay_*.deb)
set -euo pipefail
given=${1:+$(realpath "$1")}
cd "$(dirname "$0")/.."
deb=${given:-$(ls -t build/release/velorapay_*.deb 2>/dev/null | head -1 || true)}
if [ -z "$deb" ]; then
  echo "no Debian package in build/release: lintian not run"
  exit 0
fi
packages=("$deb")
# and the debug information's package made beside it
ddeb=$(dirname "$deb")/$(basename "$deb" .deb | sed 's/^velorapay_/velorapay-dbgsym_/').ddeb
[ ! -f "$ddeb" ] || packages+=("$ddeb")
bash tools/install-deps.sh packaging
lintian --fail-on error,warning --info --display-level ">=warning" "${packages[@]}"
echo "lintian: no error and no warning in ${packages[*]##*/}"
