#!/usr/bin/env bash
# `cmake --install` into a folder of its own gives the program with its libraries, data/app.so, the
# icon in the icon theme's sizes and a desktop entry that desktop-file-validate accepts; the installed
# program starts from its link in bin/.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" || fail "install: $(cat "$prefix/install.log")"
dir="$prefix/lib/tarvellon"
[ -x "$dir/tarvellon" ] || fail "no program"
[ -L "$prefix/bin/tarvellon" ] || fail "no link in bin/"
[ "$(readlink -f "$prefix/bin/tarvellon")" = "$(readlink -f "$dir/tarvellon")" ] || fail "bin/tarvellon points elsewhere"
for lib in engine print_plugin screen_plugin url_plugin window_plugin; do
  [ -f "$dir/lib/libtarvellon_$lib.so" ] || fail "no libtarvellon_$lib.so"
done
[ -f "$dir/data/app.so" ] || fail "no data/app.so"
[ "$(identify -format '%wx%h' "$dir/data/assets/tarvellon.png")" = 256x256 ] || fail "no window icon"
# Nothing installed looks for its libraries in the build folder.
if readelf -d "$dir/tarvellon" "$dir/data/app.so" "$dir"/lib/*.so | grep -E "R(UN)?PATH" | grep -qF "$(cd "$build" && pwd)"; then
  fail "a library path into the build folder"
fi

desktop="$prefix/share/applications/tarvellon.desktop"
desktop-file-validate "$desktop" || fail "desktop entry refused"
grep -qx "Exec=tarvellon" "$desktop" || fail "Exec"
grep -qx "Icon=tarvellon" "$desktop" || fail "Icon"
for n in 16 24 32 48 64 128 256; do
  size="$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${n}x${n}/apps/tarvellon.png")" || fail "no ${n}x${n} icon"
  [ "$size" = "${n}x${n}" ] || fail "the ${n}x${n} icon is $size"
done

# Started through the link, from elsewhere, on a new database: it loads its main screen and leaves with 0.
work="$prefix/work"
mkdir -p "$work/home" "$work/run" && chmod 700 "$work/run"
(cd / && env -u LD_LIBRARY_PATH HOME="$work/home" XDG_RUNTIME_DIR="$work/run" ZUB_DATABASE_PATH="$work/zub.db" \
  QT_QPA_PLATFORM=offscreen TARVELLON_EXIT_AFTER_STARTUP=1 timeout 60 "$prefix/bin/tarvellon" >"$work/out" 2>&1) \
  || fail "the installed program: $(cat "$work/out")"
grep -qxF "SQLite Database initialized at: $work/zub.db" "$work/out" || fail "no database: $(cat "$work/out")"
echo "1 passed, 0 failed"
