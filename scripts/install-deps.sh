#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Safe to run repeatedly: only missing packages are fetched.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-pdf-dev qt6-charts-dev qt6-httpserver-dev qt6-networkauth-dev qt6-svg-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-dialogs qml6-module-qtquick-window
  qml6-module-qt-labs-folderlistmodel
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtcharts qml6-module-qtquick-pdf qml6-module-qttest qml6-module-qtcore
  qml6-module-qt-labs-platform qml6-module-qt5compat-graphicaleffects qml6-module-qtquick-shapes
  qt6-qpa-plugins libqt6svg6 qt6-image-formats-plugins
  qcoro-qt6-dev
  qtkeychain-qt6-dev libsecret-1-0 libsecret-tools gnome-keyring dbus dbus-bin curl
  libsqlite3-dev sqlite3
  libqrencode-dev libxlsxwriter-dev libzip-dev nlohmann-json3-dev libssl-dev
  libbenchmark-dev
  fonts-inter fonts-noto-core fonts-noto-color-emoji fonts-roboto-unhinted fonts-liberation2 fonts-dejavu-core fontconfig libfontconfig-dev
  libharfbuzz-dev libharfbuzz-bin
  libxcb1-dev
  poppler-utils zbar-tools unzip openssl
  libreoffice-calc-nogui
  xvfb xauth x11-utils xdotool openbox imagemagick dbus-daemon desktop-file-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
