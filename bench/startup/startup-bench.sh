#!/usr/bin/env bash
# Times the real program from exec to the map of its main window under Xvfb (no window
# manager), each run against a bare Qt window of the same size started the same way, in
# these conditions:
#   bus       a session bus, as on a desktop; no print server
#   nocups    no session bus, no print server
#   queues    no session bus; a private CUPS server with three queues
#   busqueues a session bus and the three queues
#   hung      no session bus; a print server that takes connections but never answers
# and then the file work of an exit after an unchanged session (strace): how often the
# settings file is opened and replaced, and which data files are replaced.
#
#   bench/startup/startup-bench.sh [BUILD_DIR] [RUNS]     (RUNS per condition, 9 by default)
#
# Prints, per condition, the median and the shortest time to map of the program and of the
# bare window, the ratio of the medians and of the shortest times (the shortest are the ones
# least disturbed by other work on a shared machine), the median of a bare window that shows
# one line of text and the program's ratio to it (the bare window never sets up its fonts,
# which any window with text does), and the median time from SIGTERM to the program's end.
set -uo pipefail

ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" && pwd)"
RUNS="${2:-9}"
PROGRAM="$BUILD_DIR/src/app/plimbo"
BARE="$BUILD_DIR/bench/startup/plimbo_bare_window"
TIMER="$ROOT/bench/startup/map_timer.py"

# shellcheck source=scripts/lib/xvfb-session.sh
. "$ROOT/scripts/lib/xvfb-session.sh"
session_need "xvfb, xdotool, strace, dbus, python3" Xvfb xdotool strace dbus-daemon python3
for binary in "$PROGRAM" "$BARE"; do
  [ -x "$binary" ] || fail "$binary not found; build the targets plimbo and plimbo_bare_window"
done

CUPS_DIR=""
HUNG_PID=""
BUS_PID=""
cleanup() {
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null
  [ -n "$HUNG_PID" ] && kill "$HUNG_PID" 2>/dev/null
  [ -n "$CUPS_DIR" ] && bash "$ROOT/scripts/cups-test-server.sh" stop "$CUPS_DIR" >/dev/null 2>&1
  return 0
}
SESSION_CLEANUP=cleanup
session_begin startup-bench
session_private_user
NO_CUPS="$CUPS_SERVER"
session_start_xvfb 1024x768x24

# A typical user's data: a few envelope and label types, and the settings a first run leaves.
mkdir -p "$DATA"
printf '"2.1"\r\n"No. 10",4.125,9.5,4.25,2,0.25,0.25\r\n"DL",4.33,8.66,4,2,0.25,0.25\r\n' \
  >"$DATA/ZEPEnvelope.dat"
printf '"2.1"\r\n"Address 30",3,10,0.5,0.1875,1,2.75,1,1\r\n' >"$DATA/ZEPLabel.dat"

# The private CUPS server with a third queue.
eval "$(bash "$ROOT/scripts/cups-test-server.sh" start | grep -E '^export (PLIMBO_CUPS_DIR|CUPS_SERVER|CUPS_SERVERROOT)=')"
CUPS_DIR="$PLIMBO_CUPS_DIR"
QUEUES_SERVER="$CUPS_SERVER"
CUPS_SERVER="$QUEUES_SERVER" lpadmin -p PlimboThird -E -v "cups-pdf:/$(cat "$CUPS_DIR/device-name")" \
  -P "$CUPS_DIR/a4-plain.ppd" 2>/dev/null || fail "the third queue could not be added"
export CUPS_SERVER="$NO_CUPS"

# A server that takes connections and never says a word.
HUNG_SOCKET="$WORK/hung-cups.sock"
python3 - "$HUNG_SOCKET" <<'PY' &
import socket, sys, time
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.bind(sys.argv[1])
server.listen(64)
held = []
while True:
    connection, _ = server.accept()
    held.append(connection)
PY
HUNG_PID=$!
for _ in $(seq 50); do [ -S "$HUNG_SOCKET" ] && break; sleep 0.1; done

start_bus() {
  local output
  output="$(dbus-daemon --session --fork --print-address=1 --print-pid=1)"
  export DBUS_SESSION_BUS_ADDRESS="$(echo "$output" | sed -n 1p)"
  BUS_PID="$(echo "$output" | sed -n 2p)"
}
stop_bus() {
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null
  BUS_PID=""
  unset DBUS_SESSION_BUS_ADDRESS
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
shortest() { sort -n | head -1; }

# One warm-up run leaves the settings file and fills the disk cache; it also gives the size.
SIZE="$(python3 "$TIMER" --settle 0.5 -- "$PROGRAM")" || fail "the program's window did not map"
WIDTH="$(echo "$SIZE" | cut -d' ' -f2)"
HEIGHT="$(echo "$SIZE" | cut -d' ' -f3)"
python3 "$TIMER" -- "$BARE" "$WIDTH" "$HEIGHT" >/dev/null

printf '%-10s %21s %21s %13s %15s %9s\n' condition "plimbo median (min)" "bare median (min)" \
  "ratio med/min" "text med/ratio" "exit"
run_condition() {
  local name=$1 server=$2 bus=$3 i line
  export CUPS_SERVER="$server"
  [ "$bus" = yes ] && start_bus
  : >"$WORK/program.times"
  : >"$WORK/bare.times"
  : >"$WORK/text.times"
  : >"$WORK/exit.times"
  for i in $(seq "$RUNS"); do
    line="$(python3 "$TIMER" --settle 0.3 -- "$PROGRAM")" || fail "$name: the window did not map"
    echo "$line" | cut -d' ' -f1 >>"$WORK/program.times"
    echo "$line" | cut -d' ' -f4 >>"$WORK/exit.times"
    line="$(python3 "$TIMER" -- "$BARE" "$WIDTH" "$HEIGHT")" || fail "$name: the bare window did not map"
    echo "$line" | cut -d' ' -f1 >>"$WORK/bare.times"
    line="$(python3 "$TIMER" -- "$BARE" "$WIDTH" "$HEIGHT" text)" || fail "$name: the bare window with text did not map"
    echo "$line" | cut -d' ' -f1 >>"$WORK/text.times"
  done
  [ "$bus" = yes ] && stop_bus
  local program bare programMin bareMin text exit
  program="$(median <"$WORK/program.times")"
  bare="$(median <"$WORK/bare.times")"
  programMin="$(shortest <"$WORK/program.times")"
  bareMin="$(shortest <"$WORK/bare.times")"
  text="$(median <"$WORK/text.times")"
  exit="$(median <"$WORK/exit.times")"
  printf '%-10s %9s (%7s) ms %9s (%7s) ms %6.2f %6.2f %7s %6.2f %6s ms\n' "$name" "$program" \
    "$programMin" "$bare" "$bareMin" "$(echo "$program $bare" | awk '{ print $1 / $2 }')" \
    "$(echo "$programMin $bareMin" | awk '{ print $1 / $2 }')" "$text" \
    "$(echo "$program $text" | awk '{ print $1 / $2 }')" "$exit"
}
run_condition bus "$NO_CUPS" yes
run_condition nocups "$NO_CUPS" no
run_condition queues "$QUEUES_SERVER" no
run_condition busqueues "$QUEUES_SERVER" yes
run_condition hung "$HUNG_SOCKET" no

# The file work of one start and one exit with nothing changed, with no print server.
export CUPS_SERVER="$NO_CUPS"
TRACE="$WORK/trace.log"
strace -f -qq -e trace=openat,rename,renameat,renameat2,linkat,fdatasync,fsync -o "$TRACE" \
  "$PROGRAM" >/dev/null 2>&1 &
STRACE_PID=$!
WINDOW="$(xdotool search --sync --onlyvisible --name '^Plimbo$' | head -1)"
sleep 1
kill -TERM "$(xdotool getwindowpid "$WINDOW")"
wait "$STRACE_PID"
awk '
  /--- SIGTERM/ { exiting = 1; next }
  /plimbo\.INI"/ && /openat/ && /O_RDONLY/ && !/O_WRONLY|O_RDWR/ { if (exiting) exitReads++; else startReads++ }
  # A save ends with the file in place: a rename or link onto its name that worked.
  /rename|linkat/ && /plimbo\.INI"(, AT_SYMLINK_FOLLOW)?\) += 0$/ { if (exiting) iniWrites++ }
  /rename|linkat/ && /\.dat"(, AT_SYMLINK_FOLLOW)?\) += 0$/ && exiting { match($0, /[A-Za-z]+\.dat"(, AT_SYMLINK_FOLLOW)?\) += 0$/); name = substr($0, RSTART); sub(/".*/, "", name); dataWrites[name]++ }
  /fdatasync|fsync/ && exiting { syncs++ }
  END {
    printf "start: settings file opened %d times for reading\n", startReads
    printf "exit:  settings file opened %d times for reading, replaced %d times; %d fsync/fdatasync\n", exitReads, iniWrites, syncs
    written = ""
    for (name in dataWrites) written = written " " name "(" dataWrites[name] ")"
    printf "exit:  data files replaced:%s\n", written == "" ? " none" : written
  }' "$TRACE"
