#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
install_missing_packages
build_game Release build
cd build
ctest --output-on-failure -j "${VORNHOLD_JOBS:-$(nproc)}" "$@"
