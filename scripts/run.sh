#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tarvellon. Without a display it runs offscreen;
# to see it without a desktop: xvfb-run -a -s "-screen 0 1366x768x24" scripts/run.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: running offscreen."
  export QT_QPA_PLATFORM=offscreen
fi
exec "$root/build/tarvellon" "$@"
