#!/usr/bin/env bash
# End-to-end run of the real program on a private X display (Xvfb, no window manager):
# type addresses, print an envelope to the built-in "Save as PDF" printer, close with Esc,
# start again and find everything restored. Screenshots of the three pages go to docs/.
#
# Usage: scripts/e2e-xvfb.sh [BUILD_DIR] [SCREENSHOT_DIR]
#   BUILD_DIR defaults to build/, SCREENSHOT_DIR to docs/ (an empty value keeps no copies).
# Exit codes: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" 2>/dev/null && pwd || echo "${1:-$ROOT/build}")"
SHOTS="${2-$ROOT/docs}"
PROGRAM="$BUILD_DIR/src/app/plimbo"

# shellcheck source=scripts/lib/xvfb-session.sh
. "$ROOT/scripts/lib/xvfb-session.sh"
session_need "xvfb, xdotool, imagemagick, poppler-utils" Xvfb xdotool import compare pdftotext
if [ ! -x "$PROGRAM" ]; then
  echo "FAIL: $PROGRAM not found; build it first (scripts/build.sh)"
  exit 1
fi

session_begin e2e
session_private_user
mkdir -p "$DATA"
SETTINGS="$DATA/plimbo.INI"
PDF_FOLDER="$HOME/Documents/Plimbo"

# One envelope type to choose from.
printf '"2.1"\r\n"No. 10",4.125,9.5,4.25,2,0.25,0.25\r\n' >"$DATA/ZEPEnvelope.dat"

session_start_xvfb 1024x768x24

MAIN=""
start_program() {
  "$PROGRAM" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  MAIN=""
  for _ in $(seq 100); do
    MAIN="$(xdotool search --onlyvisible --pid "$APP_PID" --name '^Plimbo$' 2>/dev/null | head -1)"
    [ -n "$MAIN" ] && break
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      status=0
      wait "$APP_PID" || status=$?
      # Another X server of this machine going away can take a display socket with it
      # for a moment; one more try tells that apart from a program that cannot start.
      if [ -z "${RETRIED_START:-}" ] && grep -q "could not connect to display" "$WORK/app.log"; then
        RETRIED_START=1
        sleep 1
        start_program
        return
      fi
      fail "the program ended at start (exit code $status)"
    fi
    sleep 0.1
  done
  [ -n "$MAIN" ] || fail "the main window did not appear"
  # No window manager: give the window the keyboard ourselves.
  xdotool windowfocus --sync "$MAIN"
  sleep 0.5
}

# The program's other visible window (a message box or dialog), if any.
other_window() {
  xdotool search --onlyvisible --pid "$APP_PID" --name '.' 2>/dev/null | grep -vx "$MAIN" | head -1
}

keys() {
  xdotool key --clearmodifiers --delay 60 "$@"
  sleep 0.3
}
type_text() {
  xdotool type --clearmodifiers --delay 30 "$1"
  sleep 0.2
}
# Types lines into the focused address box, Return between them.
type_lines() {
  local first=1
  for line in "$@"; do
    [ $first = 1 ] || keys Return
    type_text "$line"
    first=0
  done
}
shoot() {
  import -window "$MAIN" "$1" || fail "screenshot $1"
}
# Esc ends the program normally: any other exit status (a sanitizer's report at shutdown
# included) fails the run.
wait_for_exit() {
  local status
  for _ in $(seq 100); do
    if ! kill -0 "$APP_PID" 2>/dev/null; then
      status=0
      wait "$APP_PID" 2>/dev/null || status=$?
      APP_PID=""
      [ "$status" = 0 ] || fail "the program ended with exit code $status after Esc"
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end after Esc"
}
setting() {
  tr -d '\r' <"$SETTINGS" | sed -n "s/^$1=//p"
}

step "first start: type addresses, choose the envelope type"
start_program
keys alt+d # "&Delivery Address" labels the delivery box
type_lines "Ann Lee" "12 Elm St" "Springfield, IL 62701"
keys alt+r # "&Return Address"
type_lines "Bo Sands" "4 Oak Ave"
keys alt+e Down # "&Envelope Type", then its first entry
shoot "$WORK/envelopes.png"

step "print the envelope to Save as PDF"
keys alt+p
QUESTION=""
for _ in $(seq 50); do
  QUESTION="$(other_window)"
  [ -n "$QUESTION" ] && break
  sleep 0.1
done
[ -n "$QUESTION" ] || fail "no confirmation question before printing"
xdotool windowfocus --sync "$QUESTION" 2>/dev/null
keys Return
PDF=""
for _ in $(seq 150); do
  PDF="$(find "$PDF_FOLDER" -name '*.pdf' -size +0 2>/dev/null | head -1)"
  [ -n "$PDF" ] && break
  sleep 0.1
done
[ -n "$PDF" ] || fail "no PDF appeared in $PDF_FOLDER ($(other_window | xargs -r xdotool getwindowname))"
sleep 0.5
TEXT="$(pdftotext -layout "$PDF" - 2>/dev/null)"
for line in "Ann Lee" "12 Elm St" "Springfield, IL 62701" "Bo Sands"; do
  grep -qF "$line" <<<"$TEXT" || fail "the PDF lacks \"$line\": $TEXT"
done
echo "   printed: $PDF"
[ -z "$(other_window)" ] || fail "a message is open after printing: $(other_window | xargs -r xdotool getwindowname)"

step "the other pages: label address and count, then Options"
xdotool windowfocus --sync "$MAIN"
keys ctrl+Tab
keys alt+d # "A&ddress" frame of the Labels page
type_lines "Cy Moss" "7 Pine Rd"
keys alt+n # "&Number to print:"
type_text "3"
shoot "$WORK/labels.png"
keys ctrl+Tab
shoot "$WORK/options.png"

step "close with Esc"
keys Escape
wait_for_exit
[ -f "$SETTINGS" ] || fail "no settings file at $SETTINGS"
check_setting() {
  local got
  got="$(setting "$1")"
  [ "$got" = "$2" ] || fail "setting $1 is \"$got\", expected \"$2\""
}
check_setting DeliveryAddress 'Ann Lee\n12 Elm St\nSpringfield, IL 62701'
check_setting ReturnAddress 'Bo Sands\n4 Oak Ave'
check_setting EnvelopeName 'No. 10'
check_setting EnvelopePrinter 'Save as PDF'
check_setting LabelAddress 'Cy Moss\n7 Pine Rd'
check_setting LabelNbrPrint 3
check_setting CurrTab 3

step "second start: everything restored"
start_program
shoot "$WORK/options-again.png"
# A page switch focuses the page's first control, its text selected; the caret and the
# focus go back to where the first run left them before each shot.
keys ctrl+Tab ctrl+End alt+e
shoot "$WORK/envelopes-again.png"
keys ctrl+Tab ctrl+End alt+n End
shoot "$WORK/labels-again.png"
# The same pages, pixel for pixel apart from the caret and focus marks.
for page in options envelopes labels; do
  size="$(identify -format '%w %h' "$WORK/$page.png")"
  total=$(( ${size% *} * ${size#* } ))
  diff="$(compare -metric AE -fuzz 10% "$WORK/$page.png" "$WORK/$page-again.png" null: 2>&1 | cut -d' ' -f1)"
  [ "${diff%.*}" -le $(( total / 200 )) ] 2>/dev/null ||
    fail "the $page page looks different after the restart ($diff of $total pixels)"
  echo "   $page page: $diff of $total pixels differ"
done
keys Escape
wait_for_exit
check_setting DeliveryAddress 'Ann Lee\n12 Elm St\nSpringfield, IL 62701'
check_setting CurrTab 2

if [ -n "$SHOTS" ]; then
  mkdir -p "$SHOTS"
  cp "$WORK/envelopes.png" "$SHOTS/screenshot-envelopes.png"
  cp "$WORK/labels.png" "$SHOTS/screenshot-labels.png"
  cp "$WORK/options.png" "$SHOTS/screenshot-options.png"
  echo "   screenshots in $SHOTS"
fi
echo "PASS"
