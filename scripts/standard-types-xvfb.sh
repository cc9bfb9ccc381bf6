#!/usr/bin/env bash
# The ready-made envelope sizes and label sheets in the real program, on a private X display
# with a window manager (Xvfb and openbox): from a first run with no types, Alt+S, "#10",
# Enter in the envelope type dialog and Alt+S, "5160", Enter in the label type dialog must
# leave a #10 envelope and a 3 x 10 sheet in the data files. Screenshots of both dialogs
# with the entry chosen go to docs/.
#
# Usage: scripts/standard-types-xvfb.sh [BUILD_DIR] [SCREENSHOT_DIR]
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
[ -z "$SHOTS" ] || mkdir -p "$SHOTS"

# A first run: no data folder and no installed label templates.
session_begin standard
session_private_user
session_start_xvfb 1024x768x24
session_start_openbox

keys() {
  xdotool key --clearmodifiers --delay 80 "$@"
  sleep 0.4
}
# The window of the program whose title matches, once it is shown.
window_named() {
  local id=""
  for _ in $(seq 100); do
    id="$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "$1" 2>/dev/null | head -1)"
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

step "first run: no envelope or label types"
XDG_DATA_DIRS="$WORK/no-shared-data" "$PROGRAM" >"$WORK/app.log" 2>&1 &
APP_PID=$!
MAIN="$(window_named '^Plimbo$')"
[ -n "$MAIN" ] || fail "the main window did not appear"
xdotool windowactivate --sync "$MAIN" 2>/dev/null
sleep 0.5

step "envelope type: Alt+S, #10, Enter"
keys alt+w # "Ne&w..." beside the envelope type list
DIALOG="$(window_named '^Add a new Envelope type$')"
[ -n "$DIALOG" ] || fail "the envelope type dialog did not open"
keys alt+s
xdotool type --delay 60 '#10'
sleep 0.5
[ -n "$SHOTS" ] && { import -window "$DIALOG" "$SHOTS/screenshot-envelope-standard-size.png" || fail "screenshot"; }
keys Return
sleep 0.5
[ -z "$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Add a new Envelope type$' 2>/dev/null)" ] ||
  fail "the envelope type dialog is still open"

step "label type: Alt+S, 5160, Enter"
xdotool windowactivate --sync "$MAIN" 2>/dev/null
keys ctrl+Tab
keys alt+w # "Ne&w..." beside the label type list
DIALOG="$(window_named '^Add a new Label type$')"
[ -n "$DIALOG" ] || fail "the label type dialog did not open"
keys alt+s
xdotool type --delay 60 '5160'
sleep 0.5
[ -n "$SHOTS" ] && { import -window "$DIALOG" "$SHOTS/screenshot-label-standard-sheet.png" || fail "screenshot"; }
keys Return
sleep 0.5

step "Esc ends the program and the types are saved"
xdotool windowactivate --sync "$MAIN" 2>/dev/null
keys Escape
for _ in $(seq 100); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end after Esc"
APP_PID=""
ENVELOPES="$(tr -d '\r' <"$DATA/ZEPEnvelope.dat")"
LABELS="$(tr -d '\r' <"$DATA/ZEPLabel.dat")"
grep -qxF '"#10 (4 1/8 x 9 1/2 in)",4.125,9.5,4.25,2.125,0.25,0.25' <<<"$ENVELOPES" ||
  fail "no #10 envelope stored: $ENVELOPES"
grep -qxF '"5160 Avery address labels 1 x 2 5/8 in, 3 x 10 (Letter)",3,10,0.625,0.3125,1,2.75,1,1' <<<"$LABELS" ||
  fail "no 5160 sheet stored: $LABELS"
echo "PASS"
