#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest; then builds the same
# tests with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan and runs them
# again (scripts/sanitize.sh). Exits non-zero when any test fails in either run. The
# printing tests print through a private CUPS server that lives only as long as this run,
# shared by both runs and stopped however the tests end.
#
# PLIMBO_SANITIZE_RUN=0 leaves the sanitizer run out (a quicker run while developing).
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
START=$SECONDS
bash scripts/build.sh
BUILD_DIR="${PLIMBO_BUILD_DIR:-build}"

# Sets CUPS_SERVER, a temporary HOME and the queue names for the tests.
eval "$(bash "$ROOT/scripts/cups-test-server.sh" start)"
trap 'bash "$ROOT/scripts/cups-test-server.sh" stop "$PLIMBO_CUPS_DIR"' EXIT

status=0
(cd "$BUILD_DIR" && ctest --output-on-failure -j"${PLIMBO_JOBS:-2}") || status=1
echo "test.sh: build and tests took $((SECONDS - START)) s"

if [ "${PLIMBO_SANITIZE_RUN:-1}" != 0 ]; then
  echo "test.sh: the same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  bash scripts/sanitize.sh || status=1
  echo "test.sh: everything took $((SECONDS - START)) s"
fi
exit $status
