#!/usr/bin/env bash
# Installs what the program needs and is missing (not the test tools: scripts/test.sh
# installs those), builds the program (only the program: the tests and the benchmarks are
# scripts/test.sh's work) and starts it. Arguments go to the program.
# A first build compiles about 135 files; later runs rebuild only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh program
BUILD_DIR="${PLIMBO_BUILD_DIR:-build}"
echo "run.sh: configuring $BUILD_DIR"
# Without the test libraries the tests and benchmarks cannot be configured; scripts/build.sh
# turns them on again in the same folder.
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${PLIMBO_BUILD_TYPE:-RelWithDebInfo}" \
  -DPLIMBO_BUILD_TESTS=OFF -DPLIMBO_BUILD_BENCHMARKS=OFF >/dev/null
echo "run.sh: building the program (the percentages are its progress)"
cmake --build "$BUILD_DIR" -j"${PLIMBO_JOBS:-2}" --target plimbo
exec "$BUILD_DIR/src/app/plimbo" "$@"
