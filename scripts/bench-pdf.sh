#!/usr/bin/env bash
# Runs the PDF benchmark from a Release build, with its comparison against a warm headless Chromium.
# Installs what is missing (Debian's chromium too, with sudo when not root), the pinned playwright-core
# into <build>/bench-node, builds into build-release/ (or $BUILD_DIR) and runs pdf_bench; extra
# arguments go to it (e.g. --benchmark_filter=ChromiumPrint). Not part of the CI run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build-release}"
chromium="${TARVELLON_BENCH_CHROMIUM:-/usr/bin/chromium}"

"$root/scripts/install-deps.sh"

if [ ! -x "$chromium" ] && [ "$chromium" = /usr/bin/chromium ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: chromium"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends chromium
fi

# node_modules stays in the build tree; reinstalled only when the lock file changes.
modules="$build/bench-node"
mkdir -p "$modules"
if command -v npm >/dev/null; then
  if ! cmp -s "$root/bench/pdf/chromium/package-lock.json" "$modules/package-lock.json" ||
    [ ! -f "$modules/node_modules/playwright-core/package.json" ]; then
    cp "$root/bench/pdf/chromium/package.json" "$root/bench/pdf/chromium/package-lock.json" "$modules/"
    if ! (cd "$modules" && npm ci --no-audit --no-fund --loglevel=error); then
      rm -f "$modules/package-lock.json"
      echo "npm ci failed: pdf_bench will skip the Chromium comparison" >&2
    fi
  fi
else
  echo "npm not found: pdf_bench will skip the Chromium comparison" >&2
fi

BUILD_TYPE=Release "$root/scripts/build.sh" "$build" -DBUILD_TESTING=OFF -DTARVELLON_BENCHMARKS=ON
exec "$build/bench/pdf/pdf_bench" --chromium="$chromium" --node-modules="$modules" "$@"
