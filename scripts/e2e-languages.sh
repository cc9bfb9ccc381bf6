#!/usr/bin/env bash
# The real program in each of its languages: on a private X display with a window
# manager (Xvfb and openbox) and a private D-Bus session with the accessibility bus, the
# program is started once in English and once for each language with LANG alone naming it.
# tests/e2e/language_check.py walks the main window's pages and the dialogs reached from
# them through AT-SPI, screenshots each window, and closes the program; each language's run
# is compared control by control with the English one against translations/plimbo_LANG.ts
# and Qt's own catalogue. Everything it started is stopped at the end, by process id.
#
# Usage: scripts/e2e-languages.sh [BUILD_DIR] [SCREENSHOT_DIR]
#   SCREENSHOT_DIR (default BUILD_DIR/screenshots-languages) gets LANG/WINDOW.png, "en" too.
#   PLIMBO_LANGUAGES_ALLOW_EMPTY=1 lets a .ts file with no finished entry pass.
# Exit codes: 0 passed, 1 failed, 77 skipped (a needed tool is missing).
set -uo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="$(cd "${1:-$ROOT/build}" 2>/dev/null && pwd || echo "${1:-$ROOT/build}")"
SHOTS="${2-$BUILD_DIR/screenshots-languages}"
PROGRAM="$BUILD_DIR/src/app/plimbo"
CHECK="$ROOT/tests/e2e/language_check.py"
PYTHON=/usr/bin/python3

# shellcheck source=scripts/lib/xvfb-session.sh
. "$ROOT/scripts/lib/xvfb-session.sh"
session_need "xvfb, openbox, xdotool, x11-utils, imagemagick, dbus-daemon, procps" \
  Xvfb openbox xdotool xwininfo import dbus-daemon pgrep
if [ ! -x /usr/libexec/at-spi-bus-launcher ] ||
  ! "$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  echo "SKIP: the accessibility bus or its Python binding is missing" \
    "(packages at-spi2-core, python3-gi, gir1.2-atspi-2.0)"
  exit 77
fi
[ -x "$PROGRAM" ] || { echo "FAIL: $PROGRAM not found; build it first"; exit 1; }

# Qt's own catalogue, which the program loads beside its own, read as .ts for the check of
# the standard buttons and the font panel. Without lconvert those texts go unchecked.
QT_BINS="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)"
QT_TRANSLATIONS="$(qtpaths6 --query QT_INSTALL_TRANSLATIONS 2>/dev/null ||
  echo /usr/share/qt6/translations)"
LCONVERT="$QT_BINS/lconvert"

session_begin languages
session_start_xvfb 1024x768x24
session_start_openbox
session_start_dbus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
SHOT_ROOT="${SHOTS:-$WORK/screenshots}"

# A user of its own for each run, so that no run sees what the one before saved: a No. 10
# envelope and a label sheet (the type dialogs' Change), addresses and "Confirm before print"
# on with Save as PDF (the confirmation), a list printed from before (the list window).
fresh_user() {
  rm -rf "${WORK:?}/home" "${WORK:?}/appdata"
  session_private_user
  mkdir -p "$DATA"
  printf '"2.1"\r\n"No. 10",4.125,9.5,4.25,2,0.25,0.25\r\n' >"$DATA/ZEPEnvelope.dat"
  printf '"2.1"\r\n"Address 1 x 2 3/4",3,10,0.5,0.1875,1,2.75,2,2\r\n' >"$DATA/ZEPLabel.dat"
  printf 'Name,Street,City,State,ZIP\r\nAnn Lee,1 Elm St,Springfield,IL,62701\r\n' \
    >"$WORK/club.csv"
  printf '%s\r\n' '[Plimbo]' \
    'ReturnAddress=Ann Sender\n1 Oak Road\nDover, DE 19901' \
    'DeliveryAddress=Bob Receiver\n2 Elm Street\nSpringfield, IL 62704' \
    'ConfirmPrint=True' 'EnvelopeName=No. 10' 'EnvelopePrinter=Save as PDF' \
    'LabelName=Address 1 x 2 3/4' 'LabelPrinter=Save as PDF' 'CurrTab=1' \
    "RecentList1=$WORK/club.csv" >"$DATA/plimbo.INI"
}

# run_language LANG LOCALE [CHECK OPTIONS...]: one run of the program under LANG=LOCALE and
# nothing else of the locale's variables, which outrank it; 1 when the check failed or the
# program did not end by its Close button.
run_language() {
  local lang="$1" locale="$2" started result=0
  shift 2
  fresh_user
  unset LANGUAGE LC_ALL LC_MESSAGES
  export LANG="$locale"
  started="$(date +%s%N)"
  session_start_program
  "$PYTHON" "$CHECK" "$APP_PID" "$MAIN" --lang "$lang" --shots "$SHOT_ROOT/$lang" \
    --record "$WORK/$lang.json" "$@" || result=1
  if ! session_await_exit; then
    echo "FAIL: $lang: the program did not end after its Close button was pressed"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null
    APP_PID=""
    result=1
  elif [ "$result" = 0 ] && [ "$APP_STATUS" != 0 ]; then
    echo "FAIL: $lang: the program ended with status $APP_STATUS"
    result=1
  fi
  echo "   $lang: $((($(date +%s%N) - started) / 1000000)) ms"
  return "$result"
}

step "English: the texts each control shows untranslated"
run_language en en_US.UTF-8 || fail "the English run failed"

# Every language there is a .ts file for, under the locale of its own country (de_DE,
# fr_FR, es_ES); a file named for a country (pt_BR) gives that one.
FAILED=""
for ts in "$ROOT"/translations/plimbo_*.ts; do
  lang="$(basename "$ts" .ts)"
  lang="${lang#plimbo_}"
  case "$lang" in
    *_*) locale="$lang.UTF-8" ;;
    *) locale="${lang}_${lang^^}.UTF-8" ;;
  esac
  step "$lang: LANG=$locale"
  qt=()
  if [ -x "$LCONVERT" ] && [ -f "$QT_TRANSLATIONS/qtbase_$lang.qm" ] &&
    "$LCONVERT" -i "$QT_TRANSLATIONS/qtbase_$lang.qm" -o "$WORK/qtbase_$lang.ts" 2>/dev/null; then
    qt=(--qt-ts "$WORK/qtbase_$lang.ts")
  else
    echo "   Qt's own texts not checked: no lconvert or no qtbase_$lang.qm"
  fi
  run_language "$lang" "$locale" --english "$WORK/en.json" --ts "$ts" "${qt[@]}" ||
    FAILED="$FAILED $lang"
done

[ -n "$SHOTS" ] && echo "   screenshots in $SHOTS"
[ -z "$FAILED" ] || fail "the check failed for:$FAILED"
echo "PASS"
