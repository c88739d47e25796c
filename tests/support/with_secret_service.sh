#!/usr/bin/env bash
# Runs a test inside a D-Bus session of its own with an unlocked GNOME Keyring, in a throw-away home:
# the Secret Service the program keeps its secrets in, never the user's. TARVELLON_KEYRING_HOME names
# the home, so a test can look through every file the keyring wrote. The keyring ends with the test,
# however the test ends.
set -euo pipefail
home="$(mktemp -d)"
cleanup() { rm -rf "$home"; }
trap cleanup EXIT
mkdir -p "$home/data" "$home/config" "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
export TARVELLON_KEYRING_HOME="$home"
unset DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- bash -c '
  # An empty password makes no login collection: feed one.
  printf %s "keyring-password-of-the-test" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
  keyring=$!
  gdbus wait --session --timeout 10 org.freedesktop.secrets
  set +e
  "$@"
  rc=$?
  kill "$keyring" 2>/dev/null
  wait "$keyring" 2>/dev/null
  exit "$rc"' run-with-keyring "$@"
