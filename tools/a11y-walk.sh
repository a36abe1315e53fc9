#!/usr/bin/env bash
# Drives the client the way a screen reader does: starts the development backend, the client under
# Xvfb with the accessibility bus on, and walks it by accessible names and press actions only
# (tools/a11y/walk.py): sign up through every page, then every dashboard page and dialog.
#   bash tools/a11y-walk.sh [--dump] [--shots FOLDER]
# --dump prints the accessible tree of the first page instead of walking; --shots keeps
# screenshots of the dashboard on the way (1400×900).
# Uses the ci build ($VELORAPAY_BUILD_DIR, default build/ci); needs python3-pyatspi, at-spi2-core and
# xdotool (tools/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${VELORAPAY_BUILD_DIR:-build/ci}")
# Always on a private session bus, so the keyring and accessibility bus started here never
# touch the user's own.
[[ -n "${VELORAPAY_A11Y_PRIVATE_BUS:-}" ]] || exec env VELORAPAY_A11Y_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
"$build/devserver/velorapay-devserver" --data "$work/server" --port 0 --fast-hash >"$work/server.log" 2>&1 &
for _ in $(seq 100); do grep -q "listening" "$work/server.log" 2>/dev/null && break; sleep 0.1; done
port=$(grep -oE 'https://127\.0\.0\.1:[0-9]+' "$work/server.log" | head -1 | grep -oE '[0-9]+$')
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
eval "$(printf 'velorapay-a11y' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
export VELORAPAY_A11Y_DATA="$work/server"
xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  "$0" --endpoint "https://127.0.0.1:$1/" --trust-cert "$VELORAPAY_A11Y_DATA/cert.pem" >"$VELORAPAY_A11Y_DATA/../client.log" 2>&1 &
  /usr/bin/python3 tools/a11y/walk.py "${@:2}" || { cat "$VELORAPAY_A11Y_DATA/../client.log" >&2; exit 1; }' "$build/src/host/velorapay" "$port" "$@"
