#!/usr/bin/env bash
# A screen reader's view of the real program: starts a private X display and a private
# D-Bus session (which starts the desktop's accessibility bus on demand), runs the program
# with its accessibility bridge on, and checks through AT-SPI (tests/e2e/atspi_check.py)
# that every control is named, the tab strip is a page tab list whose tabs switch the page,
# Print's confirmation names and describes its picture of the page, the list window names
# every control, and Close closes. Everything it started is stopped at the end, by process id.
#
# Usage: scripts/e2e-atspi.sh [BUILD_DIR]
# Exit codes: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" 2>/dev/null && pwd || echo "${1:-$ROOT/build}")"
PROGRAM="$BUILD_DIR/src/app/plimbo"
CHECK="$ROOT/tests/e2e/atspi_check.py"
PYTHON=/usr/bin/python3

# shellcheck source=scripts/lib/xvfb-session.sh
. "$ROOT/scripts/lib/xvfb-session.sh"
session_need "xvfb, dbus-daemon, procps" Xvfb dbus-daemon pgrep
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

session_begin atspi
session_private_user
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -p "$DATA"
SETTINGS="$DATA/plimbo.INI"
# One envelope type, chosen, so that Print's confirmation has a page to show (on the
# built-in Save as PDF printer, the only one here).
printf '"2.1"\r\n"No. 10",4.125,9.5,4.25,2,0.25,0.25\r\n' >"$DATA/ZEPEnvelope.dat"
# A list printed from in an earlier run, for the list window.
export PLIMBO_ATSPI_LIST="$WORK/club.csv"
printf 'Name,Street,City,State,ZIP\r\nAnn Lee,1 Elm St,Springfield,IL,62701\r\n' \
  >"$PLIMBO_ATSPI_LIST"
printf '[Plimbo]\r\nEnvelopeName=No. 10\r\nFeedMethod=0\r\nRecentList1=%s\r\n' \
  "$PLIMBO_ATSPI_LIST" >"$SETTINGS"

session_start_xvfb 1024x768x24

session_start_dbus

"$PROGRAM" >"$WORK/app.log" 2>&1 &
APP_PID=$!

"$PYTHON" "$CHECK" "$APP_PID" || fail "the accessibility check failed"

# The check pressed Close through the bus: the program ends and saves the page it chose.
session_await_exit ||
  fail "the program did not end after Close was pressed through the accessibility bus"
tab="$(tr -d '\r' <"$SETTINGS" | sed -n 's/^CurrTab=//p')"
[ "$tab" = 2 ] || fail "CurrTab saved as '$tab', not 2 (the Labels tab chosen through the bus)"
echo "PASS"
