#!/usr/bin/env bash
# The package installs on this machine, puts its files where a desktop finds them, and the
# installed program answers.
set -euo pipefail
build_dir="$1"
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing a package needs root"
  exit 77
fi
if dpkg-query -W -f='${Status}' plimbo 2>/dev/null | grep -q "install ok installed"; then
  echo "SKIP: a plimbo package is already installed on this machine; not touching it"
  exit 77
fi
work="$(mktemp -d)"
trap 'dpkg -r plimbo >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$work" >/dev/null)
deb="$(ls "$work"/plimbo_*.deb)"
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Depends
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >/dev/null
test -x /usr/bin/plimbo
test -f /usr/share/applications/plimbo.desktop
test -f /usr/share/icons/hicolor/scalable/apps/plimbo.svg
test -f /usr/share/icons/hicolor/48x48/apps/plimbo.png
test -f /usr/share/man/man1/plimbo.1.gz || test -f /usr/share/man/man1/plimbo.1
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/plimbo.desktop
fi
version="$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/plimbo --version)"
echo "installed program says: $version"
test "$version" = "plimbo 2.2.0"
echo "package installs and starts"
