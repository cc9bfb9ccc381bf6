#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Plimbo need.
# Skips what is already installed; uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
  # build
  g++ cmake make pkg-config clang-format
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libgl-dev
  libcups2-dev libcanberra-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # run
  fonts-liberation sound-theme-freedesktop qt6-qpa-plugins
  # tests: a private CUPS server with a PDF queue, PDF inspection, a display
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils ghostscript
  xvfb xauth x11-utils xdotool imagemagick desktop-file-utils dpkg-dev openbox
  # tests: what a screen reader sees, through a private D-Bus session and AT-SPI
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 procps
  # hardening: clang with sanitizers and libFuzzer
  clang-14 libclang-rt-14-dev
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
