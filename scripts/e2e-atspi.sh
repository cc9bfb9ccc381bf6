#!/usr/bin/env bash
# A screen reader's view of the real program: starts a private X display and a private
# D-Bus session (which starts the desktop's accessibility bus on demand), runs the program
# with its accessibility bridge on, and checks through AT-SPI (tests/e2e/atspi_check.py)
# that every control is named, the tab strip is a page tab list whose tabs switch the page,
# and Close closes. Everything it started is stopped at the end, by process id.
#
# Usage: scripts/e2e-atspi.sh [BUILD_DIR]
# Exit codes: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" 2>/dev/null && pwd || echo "${1:-$ROOT/build}")"
PROGRAM="$BUILD_DIR/src/app/plimbo"
CHECK="$ROOT/tests/e2e/atspi_check.py"
PYTHON=/usr/bin/python3

for tool in Xvfb dbus-daemon pgrep; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (packages xvfb, dbus-daemon, procps)"
    exit 77
  fi
done
if [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
  ! "$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  echo "SKIP: the accessibility bus or its Python binding is missing" \
    "(packages at-spi2-core, python3-gi, gir1.2-atspi-2.0)"
  exit 77
fi
if [ ! -x "$PROGRAM" ]; then
  echo "FAIL: $PROGRAM not found; build it first"
  exit 1
fi

WORK="$(mktemp -d "${TMPDIR:-/tmp}/plimbo-atspi.XXXXXX")"
XVFB_PID=""
BUS_PID=""
APP_PID=""

# The process ids under pid, deepest first (the bus starts the accessibility bus
# launcher, which starts a bus and a registry of its own).
descendants() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null); do
    descendants "$child"
    echo "$child"
  done
}
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  if [ -n "$BUS_PID" ]; then
    local started
    started="$(descendants "$BUS_PID")"
    [ -n "$started" ] && kill $started 2>/dev/null
    kill "$BUS_PID" 2>/dev/null
  fi
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$WORK/app.log" ] && sed 's/^/  plimbo: /' "$WORK/app.log" | tail -20
  exit 1
}

# A private user: nothing of the real one is read or written; no print server is reachable.
export HOME="$WORK/home"
export APPDATA="$WORK/appdata"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_RUNTIME_DIR="$WORK/runtime"
export CUPS_SERVER="$WORK/no-cups-server.sock"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export LANG=C.UTF-8
unset WAYLAND_DISPLAY SESSION_MANAGER AT_SPI_BUS_ADDRESS
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$APPDATA/Orvanex/Plimbo"
chmod 700 "$XDG_RUNTIME_DIR"
SETTINGS="$APPDATA/Orvanex/Plimbo/plimbo.INI"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/display" ] && break
  sleep 0.1
done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(head -1 "$WORK/display")"

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$WORK/bus" \
  >"$WORK/bus.log" 2>&1 &
BUS_PID=$!
for _ in $(seq 100); do
  [ -s "$WORK/bus" ] && break
  sleep 0.1
done
[ -s "$WORK/bus" ] || fail "the D-Bus session did not start: $(cat "$WORK/bus.log")"
DBUS_SESSION_BUS_ADDRESS="$(head -1 "$WORK/bus")"
export DBUS_SESSION_BUS_ADDRESS

"$PROGRAM" >"$WORK/app.log" 2>&1 &
APP_PID=$!

"$PYTHON" "$CHECK" "$APP_PID" || fail "the accessibility check failed"

# The check pressed Close through the bus: the program ends and saves the page it chose.
for _ in $(seq 100); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$APP_PID" 2>/dev/null; then
  fail "the program did not end after Close was pressed through the accessibility bus"
fi
wait "$APP_PID" 2>/dev/null
APP_PID=""
tab="$(tr -d '\r' <"$SETTINGS" | sed -n 's/^CurrTab=//p')"
[ "$tab" = 2 ] || fail "CurrTab saved as '$tab', not 2 (the Labels tab chosen through the bus)"
echo "PASS"
