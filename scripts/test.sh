#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with ctest. Exits non-zero when
# any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BUILD_DIR="${PLIMBO_BUILD_DIR:-build}"
cd "$BUILD_DIR"
ctest --output-on-failure -j"${PLIMBO_JOBS:-2}"
