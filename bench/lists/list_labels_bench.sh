#!/usr/bin/env bash
# Prints a CSV list of N different addresses (30,000 by default) as labels to a PDF through
# the real program, as a user would, and reports the wall time and the peak memory of that
# process; then checks with pdftotext that every address is in the PDF.
#
#   bench/lists/list_labels_bench.sh [path/to/plimbo] [rows]
set -euo pipefail

PLIMBO="${1:-build/src/app/plimbo}"
ROWS="${2:-30000}"
for tool in /usr/bin/time pdftotext pdfinfo; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
[ -x "$PLIMBO" ] || { echo "no program at $PLIMBO (build it first)" >&2; exit 2; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
DATA="$WORK/appdata/Orvanex/Plimbo"
mkdir -p "$DATA"
# 3 x 10 labels of 1 x 2 5/8 inches, from the first place of a fresh sheet.
printf '"2.1"\r\n"Address 30",3,10,0.5,0.1875,1,2.75,1,1\r\n' >"$DATA/ZEPLabel.dat"
printf '[Plimbo]\r\nLabelName=Address 30\r\nLabelPrinter=Save as PDF\r\n' >"$DATA/plimbo.INI"

{
  echo "First Name,Last Name,Company,Street,City,State,ZIP"
  awk -v n="$ROWS" 'BEGIN {
    for (i = 1; i <= n; i++)
      printf "Guest,Person%06d,\"Firm %d, Inc.\",%d Maple Avenue,Springfield,IL,%05d\n", i, i % 97, i, 60000 + i % 5000
  }'
} >"$WORK/rows.csv"

OUT="$WORK/labels.pdf"
# Best of three runs: the machine is shared.
best_time=""
best_cpu=""
best_kb=""
for run in 1 2 3; do
  rm -f "$OUT"
  APPDATA="$WORK/appdata" /usr/bin/time -f "%e %M %U %S" -o "$WORK/time.txt" \
    "$PLIMBO" --print-labels "$WORK/rows.csv" --pdf "$OUT" >"$WORK/out.txt"
  read -r seconds kb user sys <"$WORK/time.txt"
  cpu="$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')"
  if [ -z "$best_time" ] || awk -v a="$seconds" -v b="$best_time" 'BEGIN { exit !(a < b) }'; then
    best_time="$seconds"
  fi
  if [ -z "$best_cpu" ] || awk -v a="$cpu" -v b="$best_cpu" 'BEGIN { exit !(a < b) }'; then
    best_cpu="$cpu"
  fi
  if [ -z "$best_kb" ] || [ "$kb" -lt "$best_kb" ]; then
    best_kb="$kb"
  fi
  # The next run starts at the first place again.
  printf '"2.1"\r\n"Address 30",3,10,0.5,0.1875,1,2.75,1,1\r\n' >"$DATA/ZEPLabel.dat"
done

cat "$WORK/out.txt"
pages="$(pdfinfo "$OUT" | awk '/^Pages:/ { print $2 }')"
# Every name once (pdftotext may join the labels of a row into one line).
found="$(pdftotext "$OUT" - | grep -o 'Person[0-9]\{6\}' | sort -u | wc -l)"
size_kb="$(( $(stat -c %s "$OUT") / 1024 ))"
echo "rows: $ROWS  pages: $pages  PDF: ${size_kb} kB  addresses found by pdftotext: $found"
echo "wall time (best of 3): ${best_time} s (goal < 2 s); CPU time (user + system, best of 3): ${best_cpu} s"
echo "load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "peak resident memory (least of 3): $(( best_kb / 1024 )) MB (goal < 150 MB)"
[ "$found" -eq "$ROWS" ] || { echo "pdftotext did not find every address" >&2; exit 1; }
