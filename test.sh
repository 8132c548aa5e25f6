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
    # Whatever stops the web part (set -e) names which step it was.
    step="installing the web packages"
    trap 'echo "test.sh: $step failed (above)" >&2' EXIT
    install_web_packages
    install_playwright
    step="the web build"
    build_web
    step="the web test (its screenshots are in $VORNHOLD_WEB_DIR/test-out)"
    node tests/web/web_test.mjs "$VORNHOLD_WEB_DIR/game/site" build/vornhold "$VORNHOLD_WEB_DIR/test-out"
    trap - EXIT
fi
