#!/usr/bin/env bash
# A private, throwaway CUPS server for the printing tests: its own folder and socket, so it
# never touches a system CUPS, with cups-pdf queues that write PDFs into a folder of its own.
#
#   eval "$(scripts/cups-test-server.sh start)"   starts one and prints its environment
#   scripts/cups-test-server.sh env [DIR]         prints the environment of a running one
#   scripts/cups-test-server.sh stop [DIR]        stops it and removes everything it made
#
# DIR defaults to $PLIMBO_CUPS_DIR. Queues:
#   PlimboTest   US Letter, three named input slots ("Upper tray", "Manual feed",
#                "Envelope feeder"), default slot "Manual feed"; the default printer.
#                Each slot's code stamps "InputSlot=<keyword>" into the output's Keywords.
#   PlimboA4     A4, no input slots.
# cupsd runs as root (the cups-pdf backend needs it); as another user it goes through sudo.
set -euo pipefail

QUEUE=PlimboTest
A4_QUEUE=PlimboA4
SOURCE_PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

die() {
  echo "cups-test-server: $*" >&2
  exit 1
}

# cups-pdf reads its settings from a fixed place named after the device URI.
pdf_conf_path() { echo "/etc/cups/cups-pdf-$(cat "$1/device-name").conf"; }

print_env() {
  local dir=$1
  [ -S "$dir/cups.sock" ] || die "no server in $dir"
  cat <<EOF
export PLIMBO_CUPS_DIR='$dir'
export CUPS_SERVER='$dir/cups.sock'
export CUPS_SERVERROOT='$dir/etc'
export PLIMBO_CUPS_QUEUE='$QUEUE'
export PLIMBO_CUPS_A4_QUEUE='$A4_QUEUE'
export PLIMBO_CUPS_OUTPUT='$dir/out'
export HOME='$dir/home'
EOF
}

write_configuration() {
  local dir=$1 name=$2
  mkdir -p "$dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,out,home,tmp}
  chmod 0755 "$dir"
  chmod 1777 "$dir/out" "$dir/tmp"

  cat >"$dir/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel warn
WebInterface No
Browsing Off
BrowseLocalProtocols none
DefaultAuthType None
MaxJobs 0
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF

  cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
DataDir /usr/share/cups
ServerBin /usr/lib/cups
User lp
Group lp
SystemGroup root
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
EOF

  # Ghostscript runs as nobody, so the output folder is world-writable; pages are never
  # turned, so the output shows the orientation the program laid out.
  cat >"$dir/cups-pdf.conf" <<EOF
Out $dir/out
AnonDirName $dir/out
Spool $dir/spool/cups-pdf
GSTmp $dir/tmp
Label 2
LogType 1
UserUMask 0022
AnonUMask 0022
DecodeHexStrings 1
GSCall %s -q -dCompatibilityLevel=%s -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -sOutputFile="%s" -dAutoRotatePages=/None -dAutoFilterColorImages=false -dColorImageFilter=/FlateEncode -dPDFSETTINGS=/prepress -c -f %s
EOF

  # US Letter by default (AnsiA is the same size and would leave the default media empty),
  # and three named input slots.
  sed -e '/AnsiA/d' \
      -e 's/^\*Default\(PageSize\|PageRegion\|ImageableArea\|PaperDimension\): A4/*Default\1: Letter/' \
      -e '/^\*OpenUI \*Resolution/i\
*OpenUI *InputSlot/Paper Source: PickOne\
*OrderDependency: 20 AnySetup *InputSlot\
*DefaultInputSlot: Manual\
*InputSlot Upper/Upper tray: "[ /Keywords (InputSlot=Upper) /DOCINFO pdfmark"\
*InputSlot Manual/Manual feed: "[ /Keywords (InputSlot=Manual) /DOCINFO pdfmark"\
*InputSlot Envelope/Envelope feeder: "[ /Keywords (InputSlot=Envelope) /DOCINFO pdfmark"\
*CloseUI: *InputSlot\
' "$SOURCE_PPD" >"$dir/letter-trays.ppd"
  cp "$SOURCE_PPD" "$dir/a4-plain.ppd"
  echo "$name" >"$dir/device-name"
}

wait_until_running() {
  local dir=$1
  for _ in $(seq 1 100); do
    if CUPS_SERVER="$dir/cups.sock" lpstat -r 2>/dev/null | grep -q "is running"; then
      return 0
    fi
    if ! $SUDO kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
      cat "$dir/log/error_log" "$dir/log/cupsd.out" >&2 2>/dev/null || true
      echo "cups-test-server: cupsd exited" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "cups-test-server: cupsd did not answer within 10 s" >&2
  return 1
}

add_queues() {
  local dir=$1 name=$2
  # lpadmin warns that printer drivers are deprecated; the PPD is the point here.
  CUPS_SERVER="$dir/cups.sock" lpadmin -p "$QUEUE" -E -v "cups-pdf:/$name" \
    -P "$dir/letter-trays.ppd" -o pdftops-renderer-default=pdftocairo 2>/dev/null &&
    CUPS_SERVER="$dir/cups.sock" lpadmin -p "$A4_QUEUE" -E -v "cups-pdf:/$name" \
      -P "$dir/a4-plain.ppd" -o pdftops-renderer-default=pdftocairo 2>/dev/null &&
    CUPS_SERVER="$dir/cups.sock" lpadmin -d "$QUEUE"
}

start() {
  command -v cupsd >/dev/null || die "cupsd is missing: run scripts/install-deps.sh"
  [ -x /usr/lib/cups/backend/cups-pdf ] || die "cups-pdf is missing: run scripts/install-deps.sh"
  [ -f "$SOURCE_PPD" ] || die "$SOURCE_PPD is missing"

  local dir name
  dir=$(mktemp -d "${TMPDIR:-/tmp}/plimbo-cups.XXXXXX")
  name="plimbo-$(basename "$dir" | sed 's/^plimbo-cups\.//' | tr -cd 'A-Za-z0-9')"
  write_configuration "$dir" "$name"
  $SUDO install -m 0644 "$dir/cups-pdf.conf" "$(pdf_conf_path "$dir")"

  # cupsd -f stays in the foreground; run it in the background of a detached shell so the
  # caller's pipes close, and remember its process id for stop.
  $SUDO sh -c "cupsd -f -c '$dir/cupsd.conf' -s '$dir/cups-files.conf' \
    </dev/null >>'$dir/log/cupsd.out' 2>&1 & echo \$! >'$dir/cupsd.pid'"
  # A server that cannot be set up completely is taken down again.
  if ! (wait_until_running "$dir" && add_queues "$dir" "$name"); then
    stop "$dir"
    die "the server could not be set up"
  fi
  print_env "$dir"
}

stop() {
  local dir=$1
  [ -d "$dir" ] || die "no server folder $dir"
  case "$dir" in
    */plimbo-cups.*) ;;
    *) die "$dir is not a folder this script made" ;;
  esac
  if [ -f "$dir/cupsd.pid" ]; then
    local pid
    pid=$(cat "$dir/cupsd.pid")
    if $SUDO kill "$pid" 2>/dev/null; then
      for _ in $(seq 1 50); do
        $SUDO kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      $SUDO kill -9 "$pid" 2>/dev/null || true
    fi
  fi
  if [ -f "$dir/device-name" ]; then
    $SUDO rm -f "$(pdf_conf_path "$dir")"
  fi
  $SUDO rm -rf "$dir"
}

command=${1:-}
case "$command" in
  start) start ;;
  env) print_env "${2:-${PLIMBO_CUPS_DIR:-}}" ;;
  stop) stop "${2:-${PLIMBO_CUPS_DIR:-}}" ;;
  *)
    echo "usage: $0 start | env [DIR] | stop [DIR]" >&2
    exit 2
    ;;
esac
