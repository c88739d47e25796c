#!/usr/bin/env bash
# The program starts on a fresh database, loads its main screen and leaves with 0; on a database path
# that cannot be opened it says why and leaves with a failure, touching nothing.
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*"; exit 1; }

db="$work/not/yet/there/zub.db"
out="$(cd / && ZUB_DATABASE_PATH="$db" TARVELLON_EXIT_AFTER_STARTUP=1 timeout 60 "$program" 2>"$work/err")" \
  || fail "program exited with $? ($(cat "$work/err"))"
grep -qxF "SQLite Database initialized at: $db" <<<"$out" || fail "no initialised line in: $out"
q() { sqlite3 "$db" "$1"; }
[ "$(q 'PRAGMA user_version')" = 20 ] || fail "user_version"
[ "$(q "SELECT count(*) FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'")" = 26 ] || fail tables
[ "$(q "SELECT count(*) FROM sqlite_master WHERE type='index' AND name NOT LIKE 'sqlite_%'")" = 26 ] || fail indexes
[ "$(q 'SELECT count(*) FROM sys_state_codes')" = 37 ] || fail states
[ "$(q 'SELECT count(*) FROM user_roles')" = 4 ] || fail roles
[ "$(q "SELECT role_id FROM users WHERE username = 'admin'")" = 1 ] || fail admin
[ "$(q 'SELECT count(*) FROM expense_categories')" = 6 ] || fail categories
[ "$(q 'PRAGMA integrity_check')" = ok ] || fail integrity

# A file where the folder should be: the open fails, the program says so and exits non-zero.
echo "keep me" > "$work/plain"
set +e
ZUB_DATABASE_PATH="$work/plain/zub.db" timeout 60 "$program" >"$work/out2" 2>"$work/err2"
code=$?
set -e
[ "$code" -ne 0 ] && [ "$code" -ne 124 ] || fail "bad path exited with $code"
grep -q "could not start" "$work/err2" || fail "no message: $(cat "$work/err2")"
grep -qF "$work/plain/zub.db" "$work/err2" || fail "message lacks the path"
[ "$(cat "$work/plain")" = "keep me" ] || fail "the file was touched"
echo "1 passed, 0 failed"
