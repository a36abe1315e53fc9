#!/usr/bin/env bash
# Drives the client the way a screen reader does: starts the client on a desktop of its own
# (tools/desktop-session.sh) and walks it by accessible names and press actions only
# (tools/a11y/walk.py): sign up through every page, then every dashboard page and dialog. The
# backend's release feed names a newer version, so the dashboard's update notice is walked too.
#   bash tools/a11y-walk.sh [--dump] [--shots FOLDER]
# --dump prints the accessible tree of the first page instead of walking; --shots keeps
# screenshots of the dashboard on the way (1400×900).
# Uses the build in $VELORAPAY_BUILD_DIR (default build/ci); needs python3-pyatspi, at-spi2-core and
# xdotool (tools/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash tools/desktop-session.sh bash -c '
  log="$VELORAPAY_SERVER_DATA/../client.log"
  # A newer version than any build, for the dashboard'"'"'s update notice.
  /usr/bin/python3 tools/a11y/walk.py --publish 99.0
  "$VELORAPAY_BUILD/src/host/velorapay" --release-feed "${VELORAPAY_ENDPOINT}releases.json" >"$log" 2>&1 &
  /usr/bin/python3 tools/a11y/walk.py "$@" || { cat "$log" >&2; exit 1; }' walk "$@"
