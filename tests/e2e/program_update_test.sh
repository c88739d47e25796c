#!/usr/bin/env bash
# The real program finds a forced release in the fake's version document when the home screen opens,
# downloads and verifies the installer when "Install Update" is clicked, starts it with xdg-open and
# ends with 0. A second run whose xdg-open reports no program stays open with its data.
set -euo pipefail
# A display of its own: no other test's window can take the clicks.
if [ -z "${TARVELLON_OWN_DISPLAY:-}" ]; then
  TARVELLON_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" "$@"
fi
program="$1"
fake="$2"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; cat "$work"/*.log 2>/dev/null | tail -20; exit 1; }
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$TMPDIR" "$work/bin" && chmod 700 "$XDG_RUNTIME_DIR"
export ZUB_DATABASE_PATH="$work/zub.db"

# A set-up business, so the splash opens the home screen.
TARVELLON_EXIT_AFTER_STARTUP=1 QT_QPA_PLATFORM=offscreen timeout 60 "$program" >/dev/null 2>&1 || fail "first start"
sqlite3 "$ZUB_DATABASE_PATH" "INSERT INTO company_profiles (company_name, gstin, state_code) VALUES ('Sharma Traders', '', '07')"

head -c 2000000 /dev/urandom > "$work/installer.bin"
"$fake" --version 9.0.0 --installer "$work/installer.bin" --forced > "$work/fake.out" 2>"$work/fake.log" &
pids+=($!)
for _ in $(seq 50); do grep -q '^PORT' "$work/fake.out" && break; sleep 0.1; done
export TARVELLON_FIRESTORE_URL="$(sed -n 's/^TARVELLON_FIRESTORE_URL=//p' "$work/fake.out")"
[ -n "$TARVELLON_FIRESTORE_URL" ] || fail "the fake did not start"
export PATH="$work/bin:$PATH"

# Runs the program and clicks where "Install Update" sits (the forced dialog is centred in the window
# and nothing else closes it) until the opener ran or the program ended. Echoes the exit status.
run_and_install() {
  "$program" >"$work/program.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 120); do
    kill -0 "$pid" 2>/dev/null || break
    [ -f "$work/opened.txt" ] && break
    local win
    win="$(xdotool search --name '^Tarvellon$' 2>/dev/null | head -1 || true)"
    if [ -n "$win" ]; then
      eval "$(xdotool getwindowgeometry --shell "$win")"
      xdotool mousemove $((X + WIDTH / 2 + 139)) $((Y + HEIGHT / 2 + 86)) click 1 2>/dev/null || true
    fi
    sleep 0.5
  done
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"; wait "$pid" 2>/dev/null || true; echo running
  else
    wait "$pid"; echo "exit $?"
  fi
}

# 1. The opener reports a start: the program closes itself with 0.
printf '#!/bin/sh\nprintf %%s "$1" > "%s/opened.txt"\nexit 0\n' "$work" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
outcome="$(run_and_install)"
[ -f "$work/opened.txt" ] || fail "the installer was never started"
[ "$outcome" = "exit 0" ] || fail "after a reported start: $outcome"
opened="$(cat "$work/opened.txt")"
case "$opened" in "$TMPDIR"/tarvellon-update-*/zub_update_9.0.0.exe) ;; *) fail "opened $opened" ;; esac
cmp -s "$opened" "$work/installer.bin" || fail "the started file is not the installer"
[ "$(stat -c %a "$(dirname "$opened")")" = 700 ] || fail "the download folder is not private"
[ "$(sqlite3 "$ZUB_DATABASE_PATH" 'PRAGMA integrity_check')" = ok ] || fail integrity

# 2. The opener finds no program: "Download Failed", the program stays and the file is gone.
rm -f "$work/opened.txt"
printf '#!/bin/sh\nprintf %%s "$1" > "%s/opened.txt"\nexit 3\n' "$work" > "$work/bin/xdg-open"
outcome="$(run_and_install)"
[ "$outcome" = running ] || fail "after a refused start: $outcome"
[ ! -e "$(cat "$work/opened.txt")" ] || fail "the refused installer was kept"
echo "2 passed, 0 failed"
