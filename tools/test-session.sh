#!/usr/bin/env bash
# Runs inside dbus-run-session (see test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
  XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
eval "$(printf 'velorapay-tests' | gnome-keyring-daemon --unlock --components=secrets)"
# Tests of the real stores run only when they find this marker, never against the user's own.
export GNOME_KEYRING_CONTROL QT_QPA_PLATFORM=offscreen VELORAPAY_TEST_SESSION=1
# The page cases spend much of their time waiting on the window's own clocks (the start animation,
# page fades, a search's pause), so one shard more than there are cores keeps the cores busy.
# A shard that fails runs once more: the leak checker's own tracer now and then crashes at a
# sanitized process's exit ("Tracer caught signal 11") after every case passed. A case that fails
# twice still fails the run.
ctest --test-dir "${VELORAPAY_BUILD_DIR:-build/ci}" --output-on-failure --parallel $(($(nproc) + 1)) \
  --repeat until-pass:2 "$@"
