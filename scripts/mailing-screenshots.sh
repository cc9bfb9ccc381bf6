#!/usr/bin/env bash
# Printing labels from a 500-address list with the keyboard alone, under a real window
# manager: Xvfb with openbox and the real program. On the Labels page Alt+V opens the
# favorites menu, 1 opens the list remembered from an earlier run, Down and Space leave the
# second address out, Alt+P prints and Enter answers the confirmation. Checks the PDF (the
# left-out address missing, the others there, on 17 sheets) and takes screenshots of the
# menu, the list window and the confirmation.
#
# Usage: scripts/mailing-screenshots.sh [BUILD_DIR] [SCREENSHOT_DIR]
#   BUILD_DIR defaults to build/, SCREENSHOT_DIR to docs/ (an empty value keeps no copies).
# Exit codes: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" 2>/dev/null && pwd || echo "${1:-$ROOT/build}")"
SHOTS="${2-$ROOT/docs}"
PROGRAM="$BUILD_DIR/src/app/plimbo"

# shellcheck source=scripts/lib/xvfb-session.sh
. "$ROOT/scripts/lib/xvfb-session.sh"
session_need "xvfb, openbox, xdotool, imagemagick, poppler-utils" Xvfb openbox xdotool import \
  pdftotext pdfinfo
[ -x "$PROGRAM" ] || { echo "FAIL: $PROGRAM not found; build it first"; exit 1; }

session_begin mailing
session_private_user
mkdir -p "$DATA"
PDF_FOLDER="$HOME/Documents/Plimbo"

# 500 club members, every 50th without an address; a 30-label sheet from its first label.
LIST="$WORK/club members.csv"
{
  printf 'First Name,Last Name,Street,City,State,ZIP,Email\r\n'
  for i in $(seq 500); do
    if [ $((i % 50)) -eq 0 ]; then
      printf 'Pat,Member%03d,,,,,m%03d@example.com\r\n' "$i" "$i"
    else
      printf 'Pat,Member%03d,%d Maple Avenue,Springfield,IL,%05d\r\n' "$i" "$i" $((62700 + i))
    fi
  done
} >"$LIST"
printf '"2.1"\r\n"Address 1 x 2 3/4",3,10,0.5,0.1875,1,2.75,1,1\r\n' >"$DATA/ZEPLabel.dat"
printf '%s\r\n' '[Plimbo]' 'ConfirmPrint=True' 'LabelName=Address 1 x 2 3/4' \
  'LabelPrinter=Save as PDF' 'LabelAddress=Typed Here' 'CurrTab=2' \
  "RecentList1=$LIST" >"$DATA/plimbo.INI"

session_start_xvfb 1024x900x24
session_start_openbox

session_start_program

keys() {
  xdotool key --clearmodifiers --delay 60 "$@"
  sleep 0.4
}
# The program's visible window other than the main one, and other than skip.
other_window() {
  xdotool search --onlyvisible --pid "$APP_PID" --name '.' 2>/dev/null | grep -vx "$MAIN" |
    grep -vx "${1:-none}" | head -1
}
wait_window() {
  local found=""
  for _ in $(seq 100); do
    found="$(other_window "${1:-}")"
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found"
}
# The window with the frame openbox drew around it.
shot() {
  local frame
  frame="$(xwininfo -id "$1" -tree 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
  import -window "${frame:-$1}" "$2" 2>/dev/null || import -window "$1" "$2" || fail "screenshot $2"
}

step "Labels page: Alt+V opens the favorites menu with the list entries"
keys alt+v
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
# The menu opens beside the button, right of the window's middle: the window and what is
# right of it.
import -window root -crop "$((WIDTH + 260))x$((HEIGHT + 40))+$((X - 10))+$((Y - 30))" \
  "$WORK/menu.png" || fail "screenshot of the menu"

step "1 opens the list printed from last"
keys 1
LISTWIN="$(wait_window)"
[ -n "$LISTWIN" ] || fail "the list window did not open"
[ "$(xdotool getwindowname "$LISTWIN")" = "Print Labels from a List" ] ||
  fail "the list window is called $(xdotool getwindowname "$LISTWIN")"
step "Alt+R to the addresses, Down and Space leave out the second"
keys alt+r Down space
sleep 0.5
shot "$LISTWIN" "$WORK/list.png"

step "Alt+P: the confirmation shows the first sheet"
keys alt+p
QUESTION="$(wait_window "$LISTWIN")"
[ -n "$QUESTION" ] || fail "no confirmation appeared"
sleep 0.7
shot "$QUESTION" "$WORK/confirm.png"
xdotool windowactivate --sync "$QUESTION" 2>/dev/null
keys Return

PDF=""
for _ in $(seq 300); do
  PDF="$(find "$PDF_FOLDER" -name '*.pdf' 2>/dev/null | head -1)"
  [ -n "$PDF" ] && break
  sleep 0.1
done
[ -n "$PDF" ] || fail "no PDF appeared in $PDF_FOLDER"
sleep 1
pages="$(pdfinfo "$PDF" | sed -n 's/^Pages: *//p')"
text="$(pdftotext -layout "$PDF" -)"
[ "$pages" = 17 ] || fail "$pages sheets, not 17 (489 labels, 30 a sheet)"
grep -q 'Member001' <<<"$text" || fail "the first address is missing"
grep -q 'Member499' <<<"$text" || fail "the last address is missing"
! grep -q 'Member002' <<<"$text" || fail "the address left out was printed"
! grep -q 'Member050' <<<"$text" || fail "an address without one was printed"
echo "   $pages sheets; Member002 and the rows without an address left out"

if [ -n "$SHOTS" ]; then
  mkdir -p "$SHOTS"
  cp "$WORK/menu.png" "$SHOTS/screenshot-list-menu.png"
  cp "$WORK/list.png" "$SHOTS/screenshot-list-window.png"
  cp "$WORK/confirm.png" "$SHOTS/screenshot-list-confirmation.png"
  echo "   screenshots in $SHOTS"
fi
echo "PASS"
