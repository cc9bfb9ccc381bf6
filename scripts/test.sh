#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest. Exits non-zero when
# any test fails. The printing tests print through a private CUPS server that lives only
# as long as this run, stopped however the tests end.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
bash scripts/build.sh
BUILD_DIR="${PLIMBO_BUILD_DIR:-build}"

# Sets CUPS_SERVER, a temporary HOME and the queue names for the tests.
eval "$(bash "$ROOT/scripts/cups-test-server.sh" start)"
trap 'bash "$ROOT/scripts/cups-test-server.sh" stop "$PLIMBO_CUPS_DIR"' EXIT

cd "$BUILD_DIR"
ctest --output-on-failure -j"${PLIMBO_JOBS:-2}"
