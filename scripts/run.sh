#!/usr/bin/env bash
# Installs what is missing, builds and starts Plimbo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec "${PLIMBO_BUILD_DIR:-build}/src/app/plimbo" "$@"
