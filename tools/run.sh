#!/usr/bin/env bash
# Installs, builds, starts the development backend on loopback and opens the client
# against it. Closing the window stops both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
if [ -x build/dev/devserver/velorapay-devserver ]; then
  data="${VELORAPAY_DEVSERVER_DATA:-$HOME/.local/share/velorapay-devserver}"
  build/dev/devserver/velorapay-devserver --data "$data" --port 8443 &
  server=$!
  trap 'kill $server 2>/dev/null' EXIT
  for _ in $(seq 50); do [ -f "$data/cert.pem" ] && break; sleep 0.1; done
  exec_args=(--endpoint https://127.0.0.1:8443/ --trust-cert "$data/cert.pem" --push-gateway wss://127.0.0.1:8444/
             --release-feed https://127.0.0.1:8443/releases.json)
else
  exec_args=()
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "no display: starting the client under Xvfb" >&2
  xvfb-run -a -s "-screen 0 1920x1336x24" build/dev/src/host/velorapay "${exec_args[@]}" "$@"
else
  build/dev/src/host/velorapay "${exec_args[@]}" "$@"
fi
