#!/usr/bin/env bash
# What the web build needs beyond the desktop's: emscripten, Debian's Chromium for the
# browser test, the host tools that unpack Debian source packages and make SQLite's single
# source file, a deb-src entry for the machine's own suites, and playwright-core from npm
# (it drives the Chromium installed here; it downloads no browser). Sourced by web.sh.
set -euo pipefail

VORNHOLD_WEB_PACKAGES=(emscripten node-acorn chromium dpkg-dev tcl gzip)
VORNHOLD_WEB_DIR="${VORNHOLD_WEB_DIR:-build/web}"
VORNHOLD_DEB_SRC=/etc/apt/sources.list.d/vornhold-deb-src.sources

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# A deb-src twin of every deb entry of the machine's deb822 sources. Prints "updated" when
# it added one (and so read the package lists anew).
add_deb_src_entry() {
    [ -f "$VORNHOLD_DEB_SRC" ] && return 0
    grep -qs '^Types:.*deb-src' /etc/apt/sources.list.d/*.sources && return 0
    echo "Adding deb-src entries for Debian's source packages" >&2
    sed -n '/^Types: deb$/,/^$/p' /etc/apt/sources.list.d/debian.sources |
        sed 's/^Types: deb$/Types: deb-src/' | as_root tee "$VORNHOLD_DEB_SRC" >/dev/null
    as_root apt-get update -qq >&2
    echo updated
}

install_web_packages() {
    local missing=()
    for pkg in "${VORNHOLD_WEB_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
    done
    command -v npm >/dev/null || missing+=(npm)
    local lists
    lists="$(add_deb_src_entry)"
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    [ "$lists" = updated ] || as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# emcc's optimizer finds Debian's acorn only through NODE_PATH.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

install_playwright() {
    local dir="$VORNHOLD_WEB_DIR/node"
    [ -f "$dir/node_modules/playwright-core/package.json" ] &&
        cmp -s tools/web/package.json "$dir/package.json" && return 0
    mkdir -p "$dir"
    cp tools/web/package.json "$dir/package.json"
    (cd "$dir" && npm install --no-audit --no-fund --silent >/dev/null)
}

# build_web: the desktop build's cooked assets, the libraries, then the game for the web.
build_web() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build --target cook_assets -j "${VORNHOLD_JOBS:-4}" >/dev/null
    tools/web/build_deps.sh "$VORNHOLD_WEB_DIR/deps"
    local prefix
    prefix="$(realpath "$VORNHOLD_WEB_DIR/deps/prefix")"
    emcmake cmake -S . -B "$VORNHOLD_WEB_DIR/game" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DSQLite3_INCLUDE_DIR="$prefix/include" -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a" \
        -DVORNHOLD_WEB_ASSETS="$(realpath build/assets)" >/dev/null
    cmake --build "$VORNHOLD_WEB_DIR/game" -j "${VORNHOLD_JOBS:-4}"
}
