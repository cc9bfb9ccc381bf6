#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan (or
# $PLIMBO_ASAN_BUILD_DIR) and runs them with ctest. Any report (memory error, leak, undefined
# behaviour) ends the test that made it with a failure, so the run exits non-zero.
#
#   scripts/sanitize.sh            build and run (the printing tests need the environment of
#                                  scripts/cups-test-server.sh; scripts/test.sh provides it)
#   scripts/sanitize.sh build      build only
#
# Optimised at -O1: the run stays within CI's time while the reports keep their lines.
# Built with Clang, so that the whole tree (program, tests, benchmarks) is known to build with
# both compilers, warnings being errors in each; the main build (scripts/build.sh) uses GCC.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR="${PLIMBO_ASAN_BUILD_DIR:-build-asan}"

CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DCMAKE_CXX_FLAGS="-fsanitize=float-cast-overflow" \
  -DPLIMBO_SANITIZE=ON -DPLIMBO_BUILD_BENCHMARKS=ON -DPLIMBO_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$BUILD_DIR" -j"${PLIMBO_JOBS:-2}"
[ "${1:-}" = build ] && exit 0

# Qt, fontconfig, libcups and libcanberra are not instrumented; their own one-time
# allocations are the only leaks suppressed. Project code is never suppressed.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:print_summary=1"
export LSAN_OPTIONS="suppressions=$ROOT/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:print_summary=1"

cd "$BUILD_DIR"
ctest --output-on-failure --no-tests=error -j"${PLIMBO_JOBS:-2}"
