#!/usr/bin/env bash
# The printer adjustment dialog under a real window manager: Xvfb with openbox, the real
# program on the private CUPS server's queues, the Options page's More options menu, the
# dialog with four measured distances computed. Screenshots of the menu and the dialog, and
# the test page as the queue printed it (PLIMBO_CUPS_OUTPUT), rendered.
#
# Usage: eval "$(scripts/cups-test-server.sh start)"
#        scripts/adjust-screenshots.sh [BUILD_DIR] [SCREENSHOT_DIR]
#   BUILD_DIR defaults to build/, SCREENSHOT_DIR to docs/.
# Exit codes: 0 passed, 1 failed, 77 skipped (a needed tool or the CUPS server is missing).
set -uo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" 2>/dev/null && pwd || echo "${1:-$ROOT/build}")"
SHOTS="${2-$ROOT/docs}"
PROGRAM="$BUILD_DIR/src/app/plimbo"
SERVER="${CUPS_SERVER:-}"

# shellcheck source=scripts/lib/xvfb-session.sh
. "$ROOT/scripts/lib/xvfb-session.sh"
session_need "xvfb, openbox, xdotool, imagemagick" Xvfb openbox xdotool import
[ -x "$PROGRAM" ] || { echo "FAIL: $PROGRAM not found; build it first"; exit 1; }
[ -n "$SERVER" ] || { echo "SKIP: no CUPS_SERVER; start scripts/cups-test-server.sh"; exit 77; }

session_begin adjust
session_private_user
export CUPS_SERVER="$SERVER"
mkdir -p "$DATA"
printf '%s\r\n' '[Plimbo]' 'EnvelopePrinter=PlimboTest' 'LabelPrinter=PlimboTest' \
  'CurrTab=3' >"$DATA/plimbo.INI"

session_start_xvfb 1024x768x24
session_start_openbox

session_start_program

keys() {
  xdotool key --clearmodifiers --delay 60 "$@"
  sleep 0.4
}
other_window() {
  xdotool search --onlyvisible --pid "$APP_PID" --name '.' 2>/dev/null | grep -vx "$MAIN" | head -1
}
framed() {
  xwininfo -id "$1" -tree 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}

step "Options page: Alt+M opens the More options menu"
keys alt+m
sleep 0.5
import -window root -crop 700x560+0+0 "$WORK/options-menu.png" || fail "screenshot of the menu"
step "Printer Adjustment: measured distances, Compute"
keys a
DIALOG=""
for _ in $(seq 100); do
  DIALOG="$(other_window)"
  [ -n "$DIALOG" ] && [ "$(xdotool getwindowname "$DIALOG")" = "Printer Adjustment" ] && break
  sleep 0.1
done
[ "$(xdotool getwindowname "$DIALOG" 2>/dev/null)" = "Printer Adjustment" ] ||
  fail "the Printer Adjustment dialog did not open"
xdotool windowactivate --sync "$DIALOG" 2>/dev/null
if [ -n "${PLIMBO_CUPS_OUTPUT:-}" ]; then
  step "Print Test Page on the queue; its PDF rendered"
  BEFORE="$(find "$PLIMBO_CUPS_OUTPUT" -name '*.pdf' 2>/dev/null | wc -l)"
  keys alt+e
  PAGE=""
  for _ in $(seq 300); do
    if [ "$(find "$PLIMBO_CUPS_OUTPUT" -name '*.pdf' 2>/dev/null | wc -l)" -gt "$BEFORE" ]; then
      PAGE="$(find "$PLIMBO_CUPS_OUTPUT" -name '*.pdf' -printf '%T@ %p\n' | sort -n | tail -1 |
        cut -d' ' -f2-)"
      break
    fi
    sleep 0.1
  done
  [ -n "$PAGE" ] || fail "no test page came out of the queue"
  sleep 1
  pdftoppm -png -r 50 -singlefile "$PAGE" "$WORK/test-page" || fail "rendering the test page"
  xdotool windowactivate --sync "$DIALOG" 2>/dev/null
fi
keys alt+l ctrl+a
xdotool type --delay 40 "1.06"
keys alt+o ctrl+a
xdotool type --delay 40 "0.97"
keys alt+r ctrl+a
xdotool type --delay 40 "0.92"
keys alt+b ctrl+a
xdotool type --delay 40 "1.04"
keys alt+c
sleep 0.5
FRAME="$(framed "$DIALOG")"
import -window "${FRAME:-$DIALOG}" "$WORK/printer-adjustment.png" || fail "screenshot of the dialog"
keys Escape

if [ -n "$SHOTS" ]; then
  mkdir -p "$SHOTS"
  cp "$WORK/options-menu.png" "$SHOTS/screenshot-options-more.png"
  cp "$WORK/printer-adjustment.png" "$SHOTS/screenshot-printer-adjustment.png"
  [ -f "$WORK/test-page.png" ] && cp "$WORK/test-page.png" "$SHOTS/test-page.png"
  echo "   screenshots in $SHOTS"
fi
echo "PASS"
