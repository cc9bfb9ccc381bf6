#!/usr/bin/env bash
# Fuzzes each libFuzzer target in turn for a bounded time on a copy of its seed corpus, so the
# seeds in tests/fuzz/corpus never change, in two builds made with clang:
#  - build-fuzz-fast/ ($PLIMBO_FUZZ_FAST_BUILD_DIR): coverage hooks only. It runs several
#    times the executions a second of a sanitized build, and does the fuzzing;
#  - build-fuzz/ ($PLIMBO_FUZZ_BUILD_DIR): with AddressSanitizer and UndefinedBehaviorSanitizer.
#    It then runs every input the fast run kept, seeds included, once, so that a memory fault
#    that did not crash the fast build is still caught.
# Prints each target's executions, speed, coverage and replayed inputs; exits non-zero when any
# target crashes, leaks, hangs or breaks a property in either build. Crash inputs are kept in
# the build folders (fuzz-artifacts/<target>/).
#   scripts/fuzz.sh [seconds per target]    (default 60, or $FUZZ_SECONDS)
#   FUZZ_TARGETS="fuzz_postnet fuzz_conversions" scripts/fuzz.sh 30
#   FUZZ_SEED=1 scripts/fuzz.sh 10           (the same mutations every run, as the test
#                                              command uses; unset, each run tries new ones)
#   FUZZ_SANITIZED=1 scripts/fuzz.sh 600     (fuzz in the sanitized build itself: slower, but
#                                              every input is checked for memory faults)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
SECONDS_EACH="${1:-${FUZZ_SECONDS:-60}}"
BUILD_DIR="${PLIMBO_FUZZ_BUILD_DIR:-build-fuzz}"
FAST_BUILD_DIR="${PLIMBO_FUZZ_FAST_BUILD_DIR:-build-fuzz-fast}"
SANITIZED_ONLY="${FUZZ_SANITIZED:-0}"
TARGETS=(${FUZZ_TARGETS:-fuzz_envelope_store fuzz_label_store fuzz_favorites_store
  fuzz_settings_ini fuzz_conversions fuzz_postnet fuzz_intelligent_mail fuzz_label_templates
  fuzz_list_kind fuzz_list_encodings fuzz_csv_addresses fuzz_vcard_addresses
  fuzz_plain_addresses})

bash scripts/install-deps.sh >/dev/null
build_targets() { # folder, sanitizers ON or OFF
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$1" -DPLIMBO_FUZZ=ON -DPLIMBO_FUZZ_SANITIZERS="$2" \
    -DPLIMBO_BUILD_TESTS=OFF -DPLIMBO_BUILD_BENCHMARKS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLIMBO_WARNINGS_AS_ERRORS=ON >/dev/null
  cmake --build "$1" --target "${TARGETS[@]}" -j"${PLIMBO_JOBS:-2}"
}
build_targets "$BUILD_DIR" ON
if [ "$SANITIZED_ONLY" = 1 ]; then
  FUZZ_DIR="$BUILD_DIR"
else
  build_targets "$FAST_BUILD_DIR" OFF
  FUZZ_DIR="$FAST_BUILD_DIR"
fi

# The targets read no files, but libFuzzer writes every new input into the corpus copy:
# it is kept in memory where /dev/shm exists.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

failed=()
rows=()
for target in "${TARGETS[@]}"; do
  corpus="$WORK/$target"
  mkdir -p "$corpus"
  # The seeds: the target's own corpus, and the test fixtures of what the target reads.
  cp "$ROOT/tests/fuzz/corpus/$target/"* "$corpus/" 2>/dev/null || true
  case "$target" in
  fuzz_list_kind | fuzz_list_encodings | fuzz_csv_addresses | fuzz_vcard_addresses | \
    fuzz_plain_addresses)
    cp "$ROOT/tests/fixtures/lists/"* "$corpus/" ;;
  fuzz_envelope_store | fuzz_favorites_store)
    # A store's input begins with the answer to its questions: each data file both ways.
    kind=$([ "$target" = fuzz_envelope_store ] && echo Envelope || echo Favorites)
    for file in "$ROOT/tests/fixtures/store/ZEP$kind"-*.dat; do
      { printf 'y'; cat "$file"; } >"$corpus/$(basename "$file" .dat)_yes"
      { printf 'n'; cat "$file"; } >"$corpus/$(basename "$file" .dat)_no"
    done ;;
  fuzz_label_templates)
    cp "$ROOT/tests/fixtures/catalog/share/glabels-qt/templates/"*.xml "$corpus/" ;;
  fuzz_intelligent_mail)
    # "tracking,routing" pairs of the first published test cases, valid and not.
    awk -F, -v dir="$corpus" 'NR <= 40 { printf "%s,%s", $2, $3 > (dir "/usps" NR) }' \
      "$ROOT/tests/fixtures/imb/uspsIMbEncoderTestCases.csv" ;;
  esac
  log="$WORK/$target.log"
  echo "== $target: ${SECONDS_EACH} s"
  status=0
  artifacts="$ROOT/$FUZZ_DIR/fuzz-artifacts/$target"
  mkdir -p "$artifacts"
  # One process, one job: the machine is shared. -timeout catches a hang on one input.
  # Every line below reports, whatever happened: a target that dies early has no stats,
  # and a missing line must not end the script before its failure is told.
  "$ROOT/$FUZZ_DIR/tests/fuzz/$target" "$corpus" -max_total_time="$SECONDS_EACH" \
    -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    ${FUZZ_SEED:+-seed="$FUZZ_SEED"} \
    -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1 || true)
  cov=$(grep -oE 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2 || true)
  ft=$(grep -oE 'ft: [0-9]+' "$log" | tail -1 | cut -d' ' -f2 || true)
  units=$(find "$corpus" -type f | wc -l)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1 || true)
  grep '^stat::' "$log" || true
  replayed="-"
  if [ "$status" -eq 0 ] && [ "$FUZZ_DIR" != "$BUILD_DIR" ]; then
    # Every input kept, once, under the sanitizers (-runs=0: the corpus and no mutations).
    artifacts="$ROOT/$BUILD_DIR/fuzz-artifacts/$target"
    mkdir -p "$artifacts"
    "$ROOT/$BUILD_DIR/tests/fuzz/$target" "$corpus" -runs=0 -max_len=4096 -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?
    replayed=$units
    [ "$status" -eq 0 ] && echo "replayed $units inputs with the sanitizers: ok"
  fi
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
    grep -E 'ERROR|property broken|runtime error|SUMMARY|Test unit written' "$log" | head -20 || true
    echo "(full log: $artifacts/last.log)"
    cp "$log" "$artifacts/last.log"
    result="FAILED (exit $status)"
  else
    result=ok
  fi
  rows+=("$(printf '%-22s %12s %9s %8s %8s %8s %8s  %s' "$target" "${execs:-?}" "${rate:-?}" \
    "${cov:-?}" "${ft:-?}" "$units" "$replayed" "$result")")
done

echo
printf '%-22s %12s %9s %8s %8s %8s %8s  %s\n' target executions "execs/s" cov features corpus \
  replayed result
printf '%s\n' "${rows[@]}"
if [ ${#failed[@]} -ne 0 ]; then
  echo "Failed: ${failed[*]}"
  exit 1
fi
