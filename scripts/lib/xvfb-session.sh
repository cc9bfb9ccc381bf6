# Sourced by the scripts that drive the real program on a private X display: the check for
# the tools they need, a work folder that goes at exit together with everything started for
# it, a private user with no print server, Xvfb and, where wanted, openbox.
#
# The caller sets ROOT and sources this file. It then has: session_need, session_begin,
# session_private_user, session_start_xvfb, session_start_openbox, fail, step; and the
# variables WORK, DATA, XVFB_PID, WM_PID, APP_PID (the program, stopped at exit when set).
# SESSION_CLEANUP may name a function of the caller's own, run at exit before the display
# goes. KEEP_E2E_WORK=1 keeps the work folder for a look afterwards.

XVFB_PID=""
WM_PID=""
APP_PID=""
SESSION_CLEANUP=""
WORK=""

# session_need PACKAGES TOOL...: skips the run (exit 77) when a tool is missing, naming the
# packages that bring them.
session_need() {
  local packages="$1" tool
  shift
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed (packages $packages)"
      exit 77
    fi
  done
}

fail() {
  echo "FAIL: $*"
  [ -f "$WORK/app.log" ] && sed 's/^/  plimbo: /' "$WORK/app.log" | tail -20
  exit 1
}
step() { echo "== $*"; }

session_end() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  [ -n "$SESSION_CLEANUP" ] && "$SESSION_CLEANUP"
  session_stop_dbus
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  if [ "${KEEP_E2E_WORK:-0}" = 1 ]; then
    echo "work folder kept: $WORK"
  else
    rm -rf "$WORK"
  fi
}

# session_start_dbus: a private D-Bus session, DBUS_SESSION_BUS_ADDRESS set; it starts the
# desktop's accessibility bus on demand. Stopped at exit together with every process it
# started (the accessibility bus launcher starts a bus and a registry of its own).
BUS_PID=""
session_descendants() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null); do
    session_descendants "$child"
    echo "$child"
  done
}
session_stop_dbus() {
  [ -n "$BUS_PID" ] || return 0
  local started
  started="$(session_descendants "$BUS_PID")"
  # shellcheck disable=SC2086 # one word per process id
  [ -n "$started" ] && kill $started 2>/dev/null
  kill "$BUS_PID" 2>/dev/null
  BUS_PID=""
}
session_start_dbus() {
  unset AT_SPI_BUS_ADDRESS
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
}

# session_begin NAME: the work folder, removed at exit with all the session started.
session_begin() {
  WORK="$(mktemp -d "${TMPDIR:-/tmp}/plimbo-$1.XXXXXX")"
  trap session_end EXIT
}

# A user of the work folder's own: nothing of the real one is read or written, and no print
# server is reachable, so "Save as PDF" is the only printer. DATA is the program's data
# folder, not made here (a first run finds none).
session_private_user() {
  export HOME="$WORK/home"
  export APPDATA="$WORK/appdata"
  export XDG_CONFIG_HOME="$HOME/.config"
  export XDG_DATA_HOME="$HOME/.local/share"
  export XDG_RUNTIME_DIR="$WORK/runtime"
  export CUPS_SERVER="$WORK/no-cups-server.sock"
  export QT_QPA_PLATFORM=xcb
  # English, whatever language the caller's desktop speaks: the checks read English captions.
  export LANG=C.UTF-8
  unset LANGUAGE LC_ALL LC_MESSAGES WAYLAND_DISPLAY SESSION_MANAGER
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  DATA="$APPDATA/Orvanex/Plimbo"
}

# session_start_xvfb [WxHxDEPTH]: a display of its own (Xvfb picks a free number and writes
# it to fd 3), DISPLAY set, and, where xdotool is at hand, answering before this returns.
session_start_xvfb() {
  # -noreset: the server must not reset when its last client leaves (the readiness check
  # below is such a client), or the program's first connection can meet a server mid-reset.
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$WORK/display" \
    >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
  done
  [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  export DISPLAY=":$(head -1 "$WORK/display")"
  if command -v xdotool >/dev/null 2>&1; then
    for _ in $(seq 50); do
      xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    fail "Xvfb did not answer on $DISPLAY"
  fi
}

# A window manager, so that focus comes back to the main window when a dialog closes, as on
# a desktop.
session_start_openbox() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  sleep 1
  kill -0 "$WM_PID" 2>/dev/null || fail "openbox did not start: $(cat "$WORK/openbox.log")"
}

# session_start_program: starts $PROGRAM (its output in $WORK/app.log), waits for its main
# window and brings it to the front; APP_PID and MAIN (the window's id) set.
MAIN=""
session_start_program() {
  "$PROGRAM" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  MAIN=""
  for _ in $(seq 100); do
    MAIN="$(xdotool search --onlyvisible --pid "$APP_PID" --name '^Plimbo$' 2>/dev/null | head -1)"
    [ -n "$MAIN" ] && break
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended at start"
    sleep 0.1
  done
  [ -n "$MAIN" ] || fail "the main window did not appear"
  xdotool windowactivate --sync "$MAIN" 2>/dev/null
  sleep 0.5
}

# session_await_exit: waits up to ten seconds for the program to end by itself (a Close
# pressed by the check); true when it did, with APP_PID cleared and its exit status in
# APP_STATUS. When it did not, it is still running and APP_PID still names it.
APP_STATUS=""
session_await_exit() {
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$APP_PID" 2>/dev/null && return 1
  APP_STATUS=0
  wait "$APP_PID" 2>/dev/null || APP_STATUS=$?
  APP_PID=""
  return 0
}

# session_start_weston: a headless Wayland compositor of its own on a socket in the private
# runtime folder, WAYLAND_DISPLAY set and the program told to speak Wayland.
WESTON_PID=""
session_stop_weston() {
  [ -n "$WESTON_PID" ] && kill "$WESTON_PID" 2>/dev/null
  return 0
}
session_start_weston() {
  weston --backend=headless-backend.so --socket=plimbo-wayland --idle-time=0 \
    >"$WORK/weston.log" 2>&1 &
  WESTON_PID=$!
  SESSION_CLEANUP=session_stop_weston
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/plimbo-wayland" ] && break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/plimbo-wayland" ] || fail "weston did not start: $(tail -5 "$WORK/weston.log")"
  export WAYLAND_DISPLAY=plimbo-wayland QT_QPA_PLATFORM=wayland
  unset DISPLAY
}
