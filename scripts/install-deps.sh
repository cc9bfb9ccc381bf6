#!/usr/bin/env bash
# Installs the Debian 12 packages that Plimbo needs and that are missing.
#
#   scripts/install-deps.sh program       what building and running the program need
#   scripts/install-deps.sh [all]         that, and what building and running the tests need
#   scripts/install-deps.sh --list SET    prints the package names of SET, one a line
#
# When everything is installed it runs no package command at all. Otherwise it uses sudo
# when not run as root, and waits for a busy package manager (unattended upgrades on a
# freshly booted machine) instead of failing.
set -euo pipefail

PROGRAM_PACKAGES=(
  # build
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  # the translations: Qt's LinguistTools for CMake, lupdate and lrelease
  qt6-tools-dev qt6-l10n-tools
  libcups2-dev libcanberra-dev libfontconfig-dev
  # run: the fonts the jobs print with, the sound after printing, Qt's platform plugins
  # (X11 comes with Qt itself; Wayland desktops run it natively with qt6-wayland)
  fonts-liberation sound-theme-freedesktop qt6-qpa-plugins qt6-wayland
  # Qt's own translations of its standard buttons and dialogs
  qt6-translations-l10n
)

TEST_PACKAGES=(
  # build: the test and benchmark libraries, the formatter
  clang-format libgtest-dev libgmock-dev libbenchmark-dev
  # the locale definitions the paper tests compile their locales from
  locales
  # a private CUPS server with a PDF queue, PDF inspection, a display and a window manager
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils ghostscript
  xvfb xauth x11-utils xdotool imagemagick desktop-file-utils appstream dpkg-dev openbox
  # the translation checks and the pseudo translation are Python scripts
  python3
  # a headless Wayland compositor
  weston
  # what a screen reader sees, through a private D-Bus session and AT-SPI
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 procps
  # what a screen reader says: Orca and a speech server
  orca speech-dispatcher
  # hardening: clang with sanitizers and libFuzzer
  clang-14 libclang-rt-14-dev
)

# Seconds to wait for the package manager's lock before giving up.
LOCK_WAIT=${PLIMBO_APT_LOCK_WAIT:-300}

packages_of() {
  case "$1" in
    program) printf '%s\n' "${PROGRAM_PACKAGES[@]}" ;;
    all) printf '%s\n' "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}" ;;
    *)
      echo "install-deps.sh: unknown set '$1' (program or all)" >&2
      exit 2
      ;;
  esac
}

if [ "${1:-}" = --list ]; then
  packages_of "${2:-all}"
  exit 0
fi

mapfile -t wanted < <(packages_of "${1:-all}")

# One query for the whole list; a name dpkg does not know prints nothing for it.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null |
  awk '$NF == "installed" && $(NF-1) == "ok" { sub(/:.*/, "", $1); print $1 }' || true)
missing=()
for pkg in "${wanted[@]}"; do
  grep -qxF -- "$pkg" <<<"$installed" || missing+=("$pkg")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  SUDO=(sudo)
fi

echo "Installing: ${missing[*]}"
APT=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o "DPkg::Lock::Timeout=$LOCK_WAIT")
"${APT[@]}" update
"${APT[@]}" install -y --no-install-recommends "${missing[@]}"
