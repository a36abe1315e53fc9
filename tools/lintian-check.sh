#!/usr/bin/env bash
# Debian's package checker on the release package, when one was made (`cpack -G DEB` in
# build/release): no error and no warning may remain. The package carries its own overrides
# (packaging/lintian-overrides) for what is meant, each with its reason, and lintian honours
# them. Without a package there is nothing to check.
#   bash tools/lintian-check.sh [PACKAGE.deb]   (default: the newest build/release/velorapay_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-$(ls -t build/release/velorapay_*.deb 2>/dev/null | head -1 || true)}
if [ -z "$deb" ]; then
  echo "no Debian package in build/release: lintian not run"
  exit 0
fi
bash tools/install-deps.sh packaging
lintian --fail-on error,warning --info --display-level ">=warning" "$deb"
echo "lintian: $(basename "$deb") has no error and no warning"
