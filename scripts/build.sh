#!/usr/bin/env bash
# Configures and builds Plimbo into build/ (or $PLIMBO_BUILD_DIR), installing missing
# packages first. Extra arguments go to the CMake configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR="${PLIMBO_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${PLIMBO_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$BUILD_DIR" -j"${PLIMBO_JOBS:-2}"
