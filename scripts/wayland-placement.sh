#!/usr/bin/env bash
# The real program on a headless Wayland compositor, started and closed twice: a Wayland
# window never learns where it is, so the position stored by an earlier run stays as it was,
# while the window's state is still stored.
#
#   scripts/wayland-placement.sh [BUILD_DIR]
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD="${1:-$ROOT/build}"
PROGRAM="$BUILD/src/app/plimbo"
# shellcheck source=lib/xvfb-session.sh
. "$ROOT/scripts/lib/xvfb-session.sh"

[ -x "$PROGRAM" ] || { echo "FAIL: no program at $PROGRAM"; exit 1; }
command -v weston >/dev/null || { echo "FAIL: weston is missing: run scripts/install-deps.sh"; exit 1; }
session_begin wayland
session_private_user
session_start_weston

INI="$DATA/plimbo.INI"
mkdir -p "$DATA"
printf '[Plimbo]\r\nfrmMain.WindowState=0\r\nfrmMain.Left=1234\r\nfrmMain.Top=567\r\n' >"$INI"

caught_term() { # the program's SIGTERM handler is in place
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (((0x$mask >> 14) & 1))
}

for run in 1 2; do
  step "start $run on $WAYLAND_DISPLAY"
  "$PROGRAM" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  for _ in $(seq 100); do
    caught_term "$APP_PID" && break
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended at start"
    sleep 0.1
  done
  # The window is on the compositor's screen once Qt's Wayland platform has drawn it.
  sleep 1
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before it was closed"
  grep -qi "could not .*wayland\|failed to create wl_display" "$WORK/app.log" &&
    fail "the program did not reach the compositor"
  kill -TERM "$APP_PID"
  wait "$APP_PID" || fail "the program did not end normally on SIGTERM"
  APP_PID=""
  grep -q "^frmMain.WindowState=0" "$INI" || fail "no window state stored: $(cat "$INI")"
  grep -q "^frmMain.Left=1234" "$INI" || fail "stored left edge changed: $(grep Left "$INI")"
  grep -q "^frmMain.Top=567" "$INI" || fail "stored top edge changed: $(grep Top "$INI")"
done
echo "position kept over two Wayland runs: $(grep -E '^frmMain\.' "$INI" | tr -d '\r' | tr '\n' ' ')"
