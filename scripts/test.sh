#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest; then builds the same
# tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and runs them
# again (scripts/sanitize.sh). Exits non-zero when any test fails in either run. The
# printing tests print through a private CUPS server that lives only as long as this run,
# shared by both runs and stopped however the tests end.
#
# Last, every fuzz target runs 10 s on its seeds (scripts/fuzz.sh).
#
# PLIMBO_SANITIZE_RUN=0 leaves the sanitizer run out, PLIMBO_FUZZ_RUN=0 the fuzz run (quicker
# runs while developing); PLIMBO_FUZZ_SECONDS sets the time per fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
START=$SECONDS
bash scripts/build.sh
BUILD_DIR="${PLIMBO_BUILD_DIR:-build}"

# Sets CUPS_SERVER, a temporary HOME and the queue names for the tests. A server that does
# not start ends the run here: the printing tests must not skip their way to a pass.
if ! cups_env=$(bash "$ROOT/scripts/cups-test-server.sh" start); then
  echo "test.sh: the private CUPS server did not start" >&2
  exit 1
fi
eval "$cups_env"
trap 'bash "$ROOT/scripts/cups-test-server.sh" stop "$PLIMBO_CUPS_DIR"' EXIT
# The printing tests fail instead of skipping when they find no server.
export PLIMBO_CUPS_SERVER_PROMISED=1
# install-deps.sh installed the locale definitions: the paper tests fail without them.
export PLIMBO_LOCALES_PROMISED=1

# The tests read the program's English texts, whatever the desktop's language; the language
# tests set their own.
export LANGUAGE=en

status=0
(cd "$BUILD_DIR" && ctest --output-on-failure --no-tests=error -j"${PLIMBO_JOBS:-2}") || status=1
echo "test.sh: build and tests took $((SECONDS - START)) s"

if [ "${PLIMBO_SANITIZE_RUN:-1}" != 0 ]; then
  echo "test.sh: the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  bash scripts/sanitize.sh || status=1
  echo "test.sh: with the sanitizer run $((SECONDS - START)) s"
fi

# Every fuzz target briefly on its seeds, so that a broken property fails the run. Built
# with clang into build-fuzz: only the toolkit-free libraries the targets need.
if [ "${PLIMBO_FUZZ_RUN:-1}" != 0 ]; then
  echo "test.sh: every fuzz target for ${PLIMBO_FUZZ_SECONDS:-10} s"
  # A fixed seed: a landing is judged on the same inputs the developer's run tried; hunting
  # for new faults is scripts/fuzz.sh's job by hand.
  FUZZ_SEED="${FUZZ_SEED:-1}" bash scripts/fuzz.sh "${PLIMBO_FUZZ_SECONDS:-10}" || status=1
fi
echo "test.sh: everything took $((SECONDS - START)) s"
exit $status
