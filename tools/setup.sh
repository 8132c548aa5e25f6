#!/usr/bin/env bash
# Installs the Debian packages the build needs (only the missing ones) and configures
# and builds into build/. Sourced by play.sh and test.sh.
set -euo pipefail

VORNHOLD_PACKAGES=(
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libbox2d-dev nlohmann-json3-dev libsqlite3-dev libasound2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth librsvg2-bin sox libsox-fmt-all vorbis-tools fluidsynth timgm6mb-soundfont
    fonts-comfortaa fonts-manrope fonts-quicksand fonts-wqy-microhei
)

install_missing_packages() {
    local missing=()
    for pkg in "${VORNHOLD_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_game TYPE DIR [CMAKE OPTIONS...]
build_game() {
    local build_type="$1"
    local dir="$2"
    shift 2
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$build_type" "$@" >/dev/null
    cmake --build "$dir" -j "${VORNHOLD_JOBS:-$(nproc)}"
}
