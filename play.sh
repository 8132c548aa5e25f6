#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
install_missing_packages
build_game Release build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found. Run it under Xvfb (xvfb-run -s '-screen 0 1280x720x24' ./play.sh)" \
         "or headless: build/vornhold --headless --frames 600 --dump -"
    exit 1
fi
exec build/vornhold "$@"
