#!/usr/bin/env bash
# Installs what is missing, builds (warnings are errors) and runs every test through CTest,
# the unit tests once more in one process in shuffled order; then builds the game for the
# web and tests it in headless Chromium. VORNHOLD_WEB=0 leaves the web part out.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
install_missing_packages
build_game Release build -DVORNHOLD_WERROR=ON
(cd build && ctest --output-on-failure -j "${VORNHOLD_JOBS:-$(nproc)}" "$@")
if [ "${VORNHOLD_WEB:-1}" != 0 ]; then
    source tools/web/setup.sh
    install_web_packages
    install_playwright
    build_web || { echo "test.sh: the web build failed (above)" >&2; exit 1; }
    node tests/web/web_test.mjs "$VORNHOLD_WEB_DIR/game/site" build/vornhold "$VORNHOLD_WEB_DIR/test-out" ||
        { echo "test.sh: the web test failed (above; its screenshots are in $VORNHOLD_WEB_DIR/test-out)" >&2; exit 1; }
fi
