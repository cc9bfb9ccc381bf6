#!/usr/bin/env bash
# Configures and builds Plimbo with its tests and benchmarks into build/ (or
# $PLIMBO_BUILD_DIR), installing missing packages first. Extra arguments go to the CMake
# configure step. A warning fails the build here (not in scripts/run.sh, where a newer
# compiler's new warning must not stop a user).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh all
BUILD_DIR="${PLIMBO_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${PLIMBO_BUILD_TYPE:-RelWithDebInfo}" \
  -DPLIMBO_BUILD_TESTS=ON -DPLIMBO_BUILD_BENCHMARKS=ON -DPLIMBO_WARNINGS_AS_ERRORS=ON \
  "$@" >/dev/null
cmake --build "$BUILD_DIR" -j"${PLIMBO_JOBS:-2}"
