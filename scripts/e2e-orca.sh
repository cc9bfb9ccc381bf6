#!/usr/bin/env bash
# What a blind user hears: Debian's screen reader (Orca) and the real program on a private
# X display with a window manager, in a private D-Bus session (which starts the desktop's
# accessibility bus on demand). Orca runs from a copy of its launcher under its own process
# name, so that it never meets, and never replaces, an Orca the user runs; its preferences
# are the work folder's. What it speaks is read from its debug log, and
# tests/e2e/orca_speech.py checks it against a table of key presses and words.
#
# Usage: scripts/e2e-orca.sh [BUILD_DIR]
# Exit codes: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" 2>/dev/null && pwd || echo "${1:-$ROOT/build}")"
PROGRAM="$BUILD_DIR/src/app/plimbo"
CHECK="$ROOT/tests/e2e/orca_speech.py"
ORCA_LAUNCHER=/usr/bin/orca

# shellcheck source=scripts/lib/xvfb-session.sh
. "$ROOT/scripts/lib/xvfb-session.sh"
session_need "xvfb, xdotool, openbox, dbus-daemon, procps" Xvfb xdotool openbox dbus-daemon pgrep
if [ ! -x "$ORCA_LAUNCHER" ] || [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
  ! command -v speech-dispatcher >/dev/null 2>&1; then
  echo "SKIP: the screen reader, its speech server or the accessibility bus is missing" \
    "(packages orca, speech-dispatcher, at-spi2-core)"
  exit 77
fi
if [ ! -x "$PROGRAM" ]; then
  echo "FAIL: $PROGRAM not found; build it first"
  exit 1
fi

ORCA_PID=""
SPEECH_PID=""
stop_speech() {
  [ -n "$ORCA_PID" ] && kill "$ORCA_PID" 2>/dev/null
  [ -n "$SPEECH_PID" ] && kill "$SPEECH_PID" 2>/dev/null
  return 0
}

session_begin orca
SESSION_CLEANUP=stop_speech
session_private_user
mkdir -p "$DATA"
# Two envelope types, the first chosen.
printf '"2.1"\r\n"No. 10",4.125,9.5,4.25,2,0.25,0.25\r\n"Com10",4.125,9.5,4.25,2,0.25,0.25\r\n' \
  >"$DATA/ZEPEnvelope.dat"
printf '[Plimbo]\r\nEnvelopeName=No. 10\r\nFeedMethod=0\r\n' >"$DATA/plimbo.INI"

session_start_xvfb 1024x768x24
session_start_dbus
session_start_openbox

# A speech server of the session's own, at its usual place in the private runtime folder:
# its one voice writes each utterance to a file and plays nothing (the null audio driver),
# since a test machine has no sound.
mkdir -p "$WORK/speech/modules"
cat >"$WORK/speech/speechd.conf" <<CONF
AddModule "utterances" "sd_generic" "utterances.conf"
DefaultModule utterances
LanguageDefaultModule "en" "utterances"
AudioOutputMethod "libao"
CONF
cat >"$WORK/speech/modules/utterances.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $WORK/utterances.txt"
GenericCmdDependency "printf"
AddVoice "en" "MALE1" "en"
DefaultVoice "en"
CONF
echo "default_driver=null" >"$HOME/.libao"
speech-dispatcher --run-single --timeout 0 --config-dir "$WORK/speech" --log-dir "$WORK" \
  >"$WORK/speech.log" 2>&1 &
SPEECH_PID=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] ||
  fail "the speech server did not start: $(tail -3 "$WORK/speech.log")"

# The launcher names its process "orca" and looks for, or replaces, other processes of
# that name: this copy uses a name of this run's own (at most 15 characters, the kernel's
# limit). Its debug log is written line by line, so that what it said can be read while it
# runs.
ORCA_NAME="plimbo-orca$(($$ % 9000 + 1000))"
sed -e "s/setProcessName('orca')/setProcessName('$ORCA_NAME')/" \
  -e "s/-x orca'/-x $ORCA_NAME'/" \
  -e "s/open(args.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" \
  "$ORCA_LAUNCHER" >"$WORK/$ORCA_NAME"
[ "$(grep -c "$ORCA_NAME'\\|buffering=1" "$WORK/$ORCA_NAME")" -ge 3 ] ||
  fail "the screen reader's launcher has changed: its name or its log could not be set"
mkdir -p "$WORK/orca-preferences"
/usr/bin/python3 "$WORK/$ORCA_NAME" --disable braille --user-prefs "$WORK/orca-preferences" \
  --debug-file "$WORK/orca.debug" >"$WORK/orca.log" 2>&1 &
ORCA_PID=$!
for _ in $(seq 150); do
  grep -qa "SPEECH OUTPUT: 'Screen reader on.'" "$WORK/orca.debug" 2>/dev/null && break
  sleep 0.1
done
grep -qa "SPEECH OUTPUT" "$WORK/orca.debug" 2>/dev/null ||
  fail "the screen reader did not start: $(tail -5 "$WORK/orca.log")"

"$PROGRAM" >"$WORK/app.log" 2>&1 &
APP_PID=$!
for _ in $(seq 150); do
  grep -qa "SPEECH OUTPUT: 'Plimbo" "$WORK/orca.debug" && break
  sleep 0.1
done
grep -qa "SPEECH OUTPUT: 'Plimbo" "$WORK/orca.debug" ||
  fail "the screen reader never spoke the window's title"

/usr/bin/python3 "$CHECK" "$WORK/orca.debug" || fail "the screen reader did not say what it should"
echo "PASS"
