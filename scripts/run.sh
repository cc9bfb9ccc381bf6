#!/usr/bin/env bash
# Installs what is missing, builds the program (only the program: the tests and the
# benchmarks are scripts/test.sh's work) and starts it. Arguments go to the program.
# A first build compiles about 90 files; later runs rebuild only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR="${PLIMBO_BUILD_DIR:-build}"
echo "run.sh: configuring $BUILD_DIR"
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${PLIMBO_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
echo "run.sh: building the program (the percentages are its progress)"
cmake --build "$BUILD_DIR" -j"${PLIMBO_JOBS:-2}" --target plimbo
exec "$BUILD_DIR/src/app/plimbo" "$@"
