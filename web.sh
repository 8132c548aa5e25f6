#!/usr/bin/env bash
# Installs what is missing, builds the game for the browser (WebAssembly) and serves it on
# 127.0.0.1. The libraries are built from Debian's sources once, under build/web/deps.
#   ./web.sh [--build-only] [PORT]
set -euo pipefail
cd "$(dirname "$0")"
build_only=0
port=8080
for arg in "$@"; do
    case "$arg" in
        --build-only) build_only=1 ;;
        *) port="$arg" ;;
    esac
done
source tools/setup.sh
source tools/web/setup.sh
install_missing_packages
install_web_packages
build_web
[ "$build_only" = 1 ] && exit 0
exec node tools/web/serve.mjs "$VORNHOLD_WEB_DIR/game/site" "$port"
