#!/usr/bin/env bash
# Runs a command on a desktop of its own, as a person would have it: a private session bus with the
# accessibility bus on it, an unlocked throw-away keyring, throw-away home and XDG folders, the
# development backend on a free port, and an Xvfb screen of 1400×900. Nothing touches the user's
# own bus, keychain or settings.
#   bash tools/desktop-session.sh COMMAND [ARG ...]
# The command finds the backend through VELORAPAY_ENDPOINT and VELORAPAY_TRUST_CERT (which the
# client reads too), its push gateway in VELORAPAY_SERVER_PUSH (the client is not pointed at it
# unless told), its data folder (mailbox, control token) in VELORAPAY_SERVER_DATA, its process in
# VELORAPAY_SERVER_PID (a command that restarts the backend ends what it started), and the build
# in use ($VELORAPAY_BUILD_DIR, default build/ci) in VELORAPAY_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${VELORAPAY_BUILD_DIR:-build/ci}")
[[ -n "${VELORAPAY_PRIVATE_BUS:-}" ]] || exec env VELORAPAY_PRIVATE_BUS=1 dbus-run-session -- "$0" "$@"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The accessibility bus's socket goes in the runtime folder (else in ~/.cache): a private one, so
# that a desktop session started beside this one does not take it over.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
"$build/devserver/velorapay-devserver" --data "$work/server" --port 0 --fast-hash >"$work/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 100); do grep -q "listening" "$work/server.log" 2>/dev/null && break; sleep 0.1; done
port=$(grep -oE 'https://127\.0\.0\.1:[0-9]+' "$work/server.log" | head -1 | grep -oE '[0-9]+$')
push=$(grep -oE 'wss://127\.0\.0\.1:[0-9]+/' "$work/server.log" | head -1)
eval "$(printf 'velorapay-desktop' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
export VELORAPAY_ENDPOINT="https://127.0.0.1:$port/" VELORAPAY_TRUST_CERT="$work/server/cert.pem" \
  VELORAPAY_SERVER_DATA="$work/server" VELORAPAY_SERVER_PID="$server_pid" VELORAPAY_SERVER_PUSH="$push" \
  VELORAPAY_BUILD="$build"
xvfb-run -a -s "-screen 0 1400x900x24" "$@"
