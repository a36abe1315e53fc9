#!/usr/bin/env bash
# The install tree: `cmake --install` into an empty prefix puts every file in its place, the
# program finds its library through its run path, and it answers --version from the prefix
# alone (no build folder, no library path).
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=com.velorapay.Velorapay
# lib, or lib/<multiarch> in a build configured for /usr
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
for file in bin/velorapay "$libdir/velorapay/libApp.so" "$libdir/velorapay/libvelorapay-film-probe.so" \
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$id.svg" "share/icons/hicolor/48x48/apps/$id.png" \
  "share/icons/hicolor/256x256/apps/$id.png" share/doc/velorapay/copyright share/doc/velorapay/changelog.gz \
  share/man/man1/velorapay.1.gz; do
  [ -f "$prefix/$file" ] || { echo "missing: $file" >&2; exit 1; }
done
runpath=$(readelf -d "$prefix/bin/velorapay" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
[ "$runpath" = "\$ORIGIN/../$libdir/velorapay" ] || { echo "run path: '$runpath'" >&2; exit 1; }
version=$(env -u LD_LIBRARY_PATH "$prefix/bin/velorapay" --version)
[ "$version" = "velorapay $(sed -n 's/^project(velorapay VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" ] ||
  { echo "version: '$version'" >&2; exit 1; }
echo "install tree complete; $version"
