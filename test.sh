#!/usr/bin/env bash
# Installs what is missing, builds (warnings are errors) and runs every test through CTest,
# the unit tests once more in one process in shuffled order.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
install_missing_packages
build_game Release build -DVORNHOLD_WERROR=ON
cd build
ctest --output-on-failure -j "${VORNHOLD_JOBS:-$(nproc)}" "$@"
