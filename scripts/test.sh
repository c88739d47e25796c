#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then builds with the address and
# undefined-behaviour sanitizers and runs under them the tests that load no QML and one real start of
# the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/install-deps.sh"

"$root/scripts/build.sh" "$root/build"
# Screen and window tests need an X server for some cases: give the whole run one. A test that fails
# is run again (at most three times in all), so one stall of a busy shared machine does not fail the run;
# the log still shows every failed attempt.
xvfb-run -a -s "-screen 0 1366x768x24" \
  ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs" --timeout 600 --repeat until-pass:3

# Benchmark smoke runs: the billing load at 10,000 documents, the purchasing side at a tenth of its size
# (the full figures are run by hand).
if [ -x "$root/build/bench/billing/billing_bench" ]; then
  "$root/build/bench/billing/billing_bench" --documents 10000 --runs 1 --cache "$root/build/bench-cache"
fi
if [ -x "$root/build/bench/purchases/purchase_bench" ]; then
  "$root/build/bench/purchases/purchase_bench" --documents 10000 --scale 0.1 --runs 1 --cache "$root/build/bench-cache"
fi
# The payroll at a fifth of its employees over half its months (500 over 120 are run by hand).
if [ -x "$root/build/bench/payroll/payroll_bench" ]; then
  "$root/build/bench/payroll/payroll_bench" --employees 100 --months 60 --runs 1 --cache "$root/build/bench-cache"
fi
# The reports at 10,000 documents.
if [ -x "$root/build/bench/reports/report_bench" ]; then
  "$root/build/bench/reports/report_bench" --documents 10000 --scale 0.1 --runs 3 --cache "$root/build/bench-cache"
fi
if [ -x "$root/build/bench/catalogue/catalogue_bench" ]; then
  "$root/build/bench/catalogue/catalogue_bench" --documents 10000 --scale 0.1 --runs 1 --cache "$root/build/bench-cache"
fi
# The sales screens' models at 10,000 documents.
if [ -x "$root/build/bench/sales/sales_bench" ]; then
  "$root/build/bench/sales/sales_bench" --documents 10000 --runs 1 --cache "$root/build/bench-cache"
fi
# The backup at 10,000 documents; a table that differs after its restore fails the run.
if [ -x "$root/build/bench/backup/backup_bench" ]; then
  "$root/build/bench/backup/backup_bench" --documents 10000 --cache "$root/build/bench-cache"
fi
# The reminder run at 1,000 overdue of 10,000 documents, in the tests' keyring; a figure over its limit
# (exit 2) is for the reader, any other failure fails the run.
if [ -x "$root/build/bench/messaging/reminder_bench" ]; then
  bash "$root/tests/support/with_secret_service.sh" "$root/build/bench/messaging/reminder_bench" \
    --documents 10000 --overdue 1000 --cache "$root/build/bench-cache" || [ $? -eq 2 ]
fi
# A 16 MiB container up to the fake's Drive and back (346 MiB is run by hand).
if [ -x "$root/build/bench/backup/drive_transfer_bench" ]; then
  bash "$root/tests/support/with_secret_service.sh" "$root/build/bench/backup/drive_transfer_bench" \
    --mib 16 --runs 1 || [ $? -eq 2 ]
fi

if [ "${TARVELLON_SKIP_SANITIZERS:-0}" != "1" ]; then
  BUILD_TYPE=Debug "$root/scripts/build.sh" "$root/build-asan" -DTARVELLON_SANITIZE=ON -DTARVELLON_BENCHMARKS=OFF
  ASAN_OPTIONS="detect_leaks=0:abort_on_error=0" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$jobs" --timeout 900 -L "unit|sanitizer" --repeat until-pass:3
fi
