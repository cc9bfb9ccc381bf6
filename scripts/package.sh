#!/usr/bin/env bash
# Builds the Debian package into build-package/ and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DPLIMBO_BUILD_TESTS=OFF -DPLIMBO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-package -j"${PLIMBO_JOBS:-2}" >/dev/null
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/plimbo_*.deb
