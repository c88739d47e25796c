#!/usr/bin/env bash
# The data file under the real program, started as a user would under an X server:
#  1. a first start runs through the splash to the home screen and leaves one self-contained file;
#  2. a second program on the same file is refused, the file untouched; the first one's lock, left
#     when it is killed, is taken over by the next start;
#  3. a file made by a newer version, a damaged one and a read-only one are refused, untouched;
#  4. closing the window during the first load of 100,000 documents ends with 0 and an intact file.
set -euo pipefail
program="$1"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" "$@"
fi
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  chattr -i "$work/ro/shop.db" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset TARVELLON_EXIT_AFTER_STARTUP TARVELLON_EXIT_AFTER_WORKSPACE DBUS_SESSION_BUS_ADDRESS
# The online services at a loopback port nothing listens on: no test reaches the Internet.
for service in FIRESTORE IDENTITY SECURE_TOKEN CLOUD_FUNCTIONS OAUTH_TOKEN OAUTH_AUTHORIZE; do
  export "TARVELLON_${service}_URL=http://127.0.0.1:9"
done
fail() { echo "FAIL: $*"; exit 1; }
sha() { sha256sum "$1" | cut -d' ' -f1; }
q() { sqlite3 "$1" "$2"; }
# Runs the program on a data file; the rest are environment settings.
start() { local db="$1"; shift; env ZUB_DATABASE_PATH="$db" "$@" timeout 300 "$program"; }
new_file() {
  start "$1" QT_QPA_PLATFORM=offscreen TARVELLON_EXIT_AFTER_STARTUP=1 >/dev/null 2>&1 || fail "no new file at $1"
  q "$1" "INSERT INTO company_profiles (company_name, gstin, state_code) VALUES ('Acme Traders', '27ABCDE1234F1Z0', '27')"
}
alone() {
  for companion in -wal -shm .lock -journal; do
    [ ! -e "$1$companion" ] || fail "$1$companion left beside the closed file"
  done
  [ "$(q "$1" 'PRAGMA integrity_check')" = ok ] || fail "integrity of $1"
}

# 1. Through the splash to the home screen, on the X server.
db="$work/shop.db"
new_file "$db"
out="$(start "$db" QT_QPA_PLATFORM=xcb TARVELLON_EXIT_AFTER_WORKSPACE=1 2>"$work/err")" \
  || fail "start to the home screen exited with $? ($(cat "$work/err"))"
grep -qx "Workspace shown" <<<"$out" || fail "the workspace never showed: $out"
[ "$(q "$db" 'SELECT count(*) FROM user_sessions')" = 1 ] || fail "no session was recorded"
alone "$db"

# 2. One program per file.
ZUB_DATABASE_PATH="$db" QT_QPA_PLATFORM=offscreen "$program" >"$work/first.out" 2>&1 &
first=$!
pids+=("$first")
for _ in $(seq 300); do
  [ "$(q "$db" 'SELECT count(*) FROM user_sessions')" = 2 ] && break
  sleep 0.1
done
[ "$(q "$db" 'SELECT count(*) FROM user_sessions')" = 2 ] || fail "the first program never opened its workspace"
sleep 0.5
before="$(sha "$db") $(sha "$db-wal")"
set +e
start "$db" QT_QPA_PLATFORM=offscreen >/dev/null 2>"$work/second.err"
code=$?
set -e
[ "$code" = 1 ] || fail "the second program exited with $code"
grep -qF "Tarvellon is already open with this data file." "$work/second.err" || fail "no message: $(cat "$work/second.err")"
[ "$before" = "$(sha "$db") $(sha "$db-wal")" ] || fail "the second program touched the file"
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -e "$db.lock" ] || fail "a killed program leaves its lock behind"
start "$db" QT_QPA_PLATFORM=offscreen TARVELLON_EXIT_AFTER_WORKSPACE=1 >/dev/null 2>"$work/err" \
  || fail "the lock of a killed program was not taken over ($(cat "$work/err"))"
[ "$(q "$db" 'SELECT count(*) FROM user_sessions')" = 3 ] || fail "sessions after the takeover"
alone "$db"

# 3. Files that are refused, byte for byte as they were.
refused() { # file, message
  local before code
  before="$(sha "$1")"
  set +e
  start "$1" QT_QPA_PLATFORM=offscreen >/dev/null 2>"$work/refused.err"
  code=$?
  set -e
  [ "$code" = 1 ] || fail "$1 was not refused (exit $code)"
  grep -qF "$2" "$work/refused.err" || fail "no message for $1: $(cat "$work/refused.err")"
  [ "$before" = "$(sha "$1")" ] || fail "$1 was changed"
}
cp "$db" "$work/newer.db"
q "$work/newer.db" "PRAGMA journal_mode = DELETE; PRAGMA user_version = 21" >/dev/null
refused "$work/newer.db" "This data file was made by a newer version of Tarvellon (schema 21). Please update Tarvellon."
cp "$db" "$work/damaged.db"
page="$(q "$work/damaged.db" "SELECT rootpage FROM sqlite_master WHERE name = 'invoices'")"
printf '\xa5%.0s' $(seq 2048) | dd of="$work/damaged.db" bs=4096 seek=$((page - 1)) conv=notrunc status=none
refused "$work/damaged.db" "is damaged, so Tarvellon will not open it"
mkdir -p "$work/ro" && cp "$db" "$work/ro/shop.db"
if [ "$(id -u)" = 0 ]; then chattr +i "$work/ro/shop.db"; else chmod 444 "$work/ro/shop.db"; fi
refused "$work/ro/shop.db" "cannot be written to: the file or its folder is read-only"

# 4. Closed during the first load of 100,000 documents with 5 lines each.
big="$work/big.db"
new_file "$big"
q "$big" "
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 2000)
  INSERT INTO customers (name, state_code) SELECT 'Customer ' || i, '27' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 500)
  INSERT INTO items (name, hsn_code, unit, tax_rate, price, selling_price, current_stock)
  SELECT 'Item ' || i, '1001', 'NOS', 18, 50, 100, 1000 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i < 100000)
  INSERT INTO invoices (invoice_number, customer_id, invoice_date, document_type, total_taxable_value, total_cgst,
    total_sgst, total_igst, grand_total, round_off, paid_amount, status)
  SELECT 'INV/' || (2016 + i / 10000) || '/' || printf('%05d', i), 1 + i % 2000,
    date('2016-01-01', '+' || (i / 28) || ' days'), 'INVOICE', 500, 45, 45, 0, 590, 0, 0, 'DRAFT' FROM n;
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < 499999)
  INSERT INTO invoice_items (invoice_id, item_id, quantity, rate, tax_rate, taxable_value, cgst, sgst, igst, cess, total)
  SELECT 1 + i / 5, 1 + i % 500, 1, 100, 18, 100, 9, 9, 0, 0, 118 FROM n;"
xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null || true
openbox >/dev/null 2>&1 &
pids+=("$!")
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
ZUB_DATABASE_PATH="$big" QT_QPA_PLATFORM=xcb "$program" >"$work/big.out" 2>&1 &
app=$!
pids+=("$app")
closed=no
for _ in $(seq 600); do
  for id in $(xdotool search --name '^Tarvellon$' 2>/dev/null); do
    if xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q MAXIMIZED_HORZ; then
      xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
      xdotool key alt+F4
      closed=yes
      break 2
    fi
  done
  sleep 0.05
done
[ "$closed" = yes ] || fail "the window never showed"
sessions_at_close="$(q "$big" 'SELECT count(*) FROM user_sessions')"
code=0
wait "$app" || code=$?
[ "$code" = 0 ] || fail "closing during the load exited with $code: $(cat "$work/big.out")"
# The workspace had not opened yet (it writes a session row once the load is in): the load was running.
[ "$sessions_at_close" = 0 ] || echo "note: the load had ended before the close"
alone "$big"
[ "$(q "$big" 'SELECT count(*) FROM invoices; SELECT count(*) FROM invoice_items')" = "$(printf '100000\n500000')" ] \
  || fail "documents lost"
echo "4 passed, 0 failed"
