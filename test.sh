#!/usr/bin/env bash
# Installs what is missing, builds (warnings are errors) and runs every test through CTest,
# the unit tests once more in one process in shuffled order. VORNHOLD_WEB=1 also builds the
# game for the web and tests it in headless Chromium: the web dependencies' first build takes
# longer than the whole desktop suite on two cores, so it is asked for, not the default.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
install_missing_packages
build_game Release build -DVORNHOLD_WERROR=ON
(cd build && ctest --output-on-failure -j "${VORNHOLD_JOBS:-$(nproc)}" "$@")
if [ -n "${VORNHOLD_WEB:-}" ]; then
    source tools/web/setup.sh
    install_web_packages
    install_playwright
    build_web
    node tests/web/web_test.mjs "$VORNHOLD_WEB_DIR/game/site" build/vornhold "$VORNHOLD_WEB_DIR/test-out"
fi
