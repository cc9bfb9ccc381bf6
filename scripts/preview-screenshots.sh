#!/usr/bin/env bash
# The confirmation before printing, under a real window manager: Xvfb with openbox, the
# real program, Print pressed on the Envelopes and the Labels page. Checks that each
# confirmation opens with its question, that Esc answers No (no PDF is written) and takes
# screenshots of both dialogs.
#
# Usage: scripts/preview-screenshots.sh [BUILD_DIR] [SCREENSHOT_DIR]
#   BUILD_DIR defaults to build/, SCREENSHOT_DIR to docs/ (an empty value keeps no copies).
# Exit codes: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" 2>/dev/null && pwd || echo "${1:-$ROOT/build}")"
SHOTS="${2-$ROOT/docs}"
PROGRAM="$BUILD_DIR/src/app/plimbo"

# shellcheck source=scripts/lib/xvfb-session.sh
. "$ROOT/scripts/lib/xvfb-session.sh"
session_need "xvfb, openbox, xdotool, imagemagick" Xvfb openbox xdotool import
[ -x "$PROGRAM" ] || { echo "FAIL: $PROGRAM not found; build it first"; exit 1; }

session_begin preview
session_private_user
mkdir -p "$DATA"
PDF_FOLDER="$HOME/Documents/Plimbo"

# A No. 10 envelope fed wide in the middle of Letter (its return address falls off the
# paper) and a 30-label sheet with a run of 75 labels from row 2, column 2.
printf '"2.1"\r\n"No. 10",4.125,9.5,4.25,2,0.25,0.25\r\n' >"$DATA/ZEPEnvelope.dat"
printf '"2.1"\r\n"Address 1 x 2 3/4",3,10,0.5,0.1875,1,2.75,2,2\r\n' >"$DATA/ZEPLabel.dat"
printf '%s\r\n' '[Plimbo]' \
  'ReturnAddress=Ann Sender\n1 Oak Road\nDover, DE 19901' \
  'DeliveryAddress=Bob Receiver\n2 Elm Street\nSpringfield, IL 62704-1234' \
  'LabelAddress=Bob Receiver\n2 Elm Street\nSpringfield, IL 62704' \
  'PrintReturn=True' 'PrintBarcode=True' 'ConfirmPrint=True' \
  'EnvelopeName=No. 10' 'EnvelopePrinter=Save as PDF' 'FeedMethod=4' \
  'LabelName=Address 1 x 2 3/4' 'LabelPrinter=Save as PDF' 'LabelNbrPrint=75' \
  'CurrTab=1' >"$DATA/plimbo.INI"

session_start_xvfb 1024x900x24
session_start_openbox

session_start_program

keys() {
  xdotool key --clearmodifiers --delay 60 "$@"
  sleep 0.3
}
# The program's visible window other than the main one.
other_window() {
  xdotool search --onlyvisible --pid "$APP_PID" --name '.' 2>/dev/null | grep -vx "$MAIN" | head -1
}
# Presses Print, screenshots the confirmation with its frame, answers it with Esc.
confirm_and_decline() {
  local shot="$1" dialog=""
  keys alt+p
  for _ in $(seq 100); do
    dialog="$(other_window)"
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "no confirmation appeared"
  [ "$(xdotool getwindowname "$dialog")" = "Plimbo" ] || fail "the confirmation's title is not Plimbo"
  sleep 0.7
  # The frame openbox drew around it is the dialog's parent window.
  local frame
  frame="$(xwininfo -id "$dialog" -tree 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
  import -window "${frame:-$dialog}" "$shot" 2>/dev/null || import -window "$dialog" "$shot" ||
    fail "screenshot $shot"
  xdotool windowactivate --sync "$dialog" 2>/dev/null
  keys Escape
  for _ in $(seq 50); do
    [ -z "$(other_window)" ] && break
    sleep 0.1
  done
  [ -z "$(other_window)" ] || fail "Esc did not close the confirmation"
  [ -z "$(find "$PDF_FOLDER" -name '*.pdf' 2>/dev/null)" ] || fail "Esc printed"
}

step "Envelopes page: Print, look, Esc"
confirm_and_decline "$WORK/preview-envelope.png"
step "Labels page: Print, look, Esc"
xdotool windowactivate --sync "$MAIN" 2>/dev/null
keys ctrl+Tab
confirm_and_decline "$WORK/preview-labels.png"

if [ -n "$SHOTS" ]; then
  mkdir -p "$SHOTS"
  cp "$WORK/preview-envelope.png" "$SHOTS/screenshot-preview-envelope.png"
  cp "$WORK/preview-labels.png" "$SHOTS/screenshot-preview-labels.png"
  echo "   screenshots in $SHOTS"
fi
echo "PASS"
