#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass the freedesktop validators, and the
# entry's window class and icon name the program's own.
set -euo pipefail
dir=$(dirname "$0")/../../packaging
id=com.velorapay.Velorapay
desktop-file-validate "$dir/$id.desktop"
appstreamcli validate --no-net "$dir/$id.metainfo.xml"
grep -qx "Icon=$id" "$dir/$id.desktop"
grep -qx "StartupWMClass=velorapay" "$dir/$id.desktop"
