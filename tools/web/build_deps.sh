#!/usr/bin/env bash
# Builds the libraries the game links for the browser from Debian's source packages with
# emcc: SDL2, SDL2_image and SDL2_mixer (their own stb decoders, so no libpng or libvorbis),
# FreeType and SDL2_ttf, Box2D, SQLite. Each is installed into PREFIX and stamped with the
# Debian version it was built from and how (its builder's text); it is built again only
# when either changes.
# Usage: build_deps.sh DIR   (sources in DIR/src, builds in DIR/build, libraries in DIR/prefix)
#
# Every configure check is a compile and a link with emcc, about a second each: SDL2's 160
# checks took three minutes. Their results for one emcc and one library version are kept in
# tools/web/checks/NAME.cmake and given to CMake, which then runs only checks not in it. A
# configure without them writes the file to DIR/build/NAME-checks.cmake, to be copied there.
set -euo pipefail

DEPS_DIR="$(realpath -m "$1")"
PREFIX="$DEPS_DIR/prefix"
JOBS="${VORNHOLD_JOBS:-4}"
TOOLS_DIR="$(dirname "$(realpath "$0")")"
EMCC_VERSION="$(emcc -dumpversion)"
mkdir -p "$DEPS_DIR/src" "$DEPS_DIR/build" "$DEPS_DIR/stamps" "$PREFIX"

CMAKE_COMMON=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX"
              -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX"
              -DBUILD_SHARED_LIBS=OFF -Wno-dev)

# The version apt-get source would fetch, read from the name of its .dsc file.
source_version() {
    apt-get source --print-uris "$1" 2>/dev/null |
        sed -n "s/^'[^']*' $1_\(.*\)\.dsc .*/\1/p" | head -n 1
}

# Unpacks the Debian source (with Debian's patches) and prints its folder.
unpack_source() {
    local package="$1" version="$2" folder="$DEPS_DIR/src/$1-$2"
    if [ ! -d "$folder" ]; then
        local download="$DEPS_DIR/src/download-$package"
        rm -rf "$download" && mkdir -p "$download"
        (cd "$download" && apt-get source -qq "$package=$version" >/dev/null 2>&1) || {
            echo "apt-get source $package=$version failed" >&2
            exit 1
        }
        local unpacked
        unpacked="$(find "$download" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
        mv "$unpacked" "$folder"
        rm -rf "$download"
    fi
    echo "$folder"
}

# The results of configure checks (check_include_file, check_symbol_exists and the like)
# in a CMake cache, as an initial cache file.
record_checks() {
    echo "# $2"
    awk '/^\/\/(Have|Test) /{ what = substr($0, 3); getline; i = index($0, ":INTERNAL=");
        if (i) printf "set(%s \"%s\" CACHE INTERNAL \"%s\")\n", substr($0, 1, i - 1), substr($0, i + 10), what }' \
        "$1/CMakeCache.txt"
}

# cmake_build NAME SOURCE [OPTIONS...]: PACKAGE and VERSION name the source being built.
cmake_build() {
    local name="$1" source="$2" started=$SECONDS
    shift 2
    local build="$DEPS_DIR/build/$name" checks="$TOOLS_DIR/checks/$name.cmake"
    local key="emcc $EMCC_VERSION, $package $version"
    local known=()
    [ "$(head -n 1 "$checks" 2>/dev/null)" = "# $key" ] && known=(-C "$checks")
    rm -rf "$build"
    emcmake cmake "${known[@]}" -S "$source" -B "$build" "${CMAKE_COMMON[@]}" "$@" >"$build.log" 2>&1 ||
        { tail -n 30 "$build.log" >&2; exit 1; }
    [ ${#known[@]} -eq 0 ] && record_checks "$build" "$key" >"$build-checks.cmake"
    echo "  $name configured in $((SECONDS - started)) s"
    cmake --build "$build" -j "$JOBS" >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; exit 1; }
    cmake --install "$build" >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; exit 1; }
}

# Only what the game calls on the web: no joystick, haptic, sensor, power or locale, and
# no driver but the browser's (its audio, its canvas and WebGL through GLES2).
build_sdl2() {
    cmake_build sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
        -DSDL_LOCALE=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF \
        -DSDL_OFFSCREEN=OFF -DSDL_OPENGL=OFF
}

build_sdl2_image() {
    cmake_build sdl2-image "$1" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
    # Its installed config asks for libjpeg and libpng even when stb decodes both.
    sed -i 's/^\( *\)find_dependency(\(JPEG\|PNG\))$/\1if(NOT SDL2IMAGE_BACKEND_STB)\n\1    find_dependency(\2)\n\1endif()/' \
        "$PREFIX/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
}

build_sdl2_mixer() {
    cmake_build sdl2-mixer "$1" -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_FLAC=OFF \
        -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF
}

# The game's fonts are all TrueType: FreeType's other font drivers, its cache and its SDF and
# SVG renderers stay out (gzip stays: the WOFF reader of sfnt calls it).
build_freetype() {
    sed -i '/^  src\/\(bdf\|bzip2\|cache\|cff\|cid\|lzw\|pcf\|pfr\|psaux\|pshinter\|sdf\|svg\|type1\|type42\|winfonts\)\//d' \
        "$1/CMakeLists.txt"
    cat >"$1/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
EOF
    cmake_build freetype "$1" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
    cmake_build sdl2-ttf "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

build_box2d() {
    cmake_build box2d "$1" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
        -DBOX2D_BUILD_DOCS=OFF
}

# The source tree makes its single-file amalgamation with host tools (and tclsh) first.
# The browser's file system has no shared memory for a write-ahead log and the page runs
# one thread, so both are left out; the game then keeps SQLite's rollback journal. It holds
# only the settings: built for size, which compiles in half the time of -O2.
build_sqlite3() {
    local source="$1" build="$DEPS_DIR/build/sqlite3"
    rm -rf "$build" && mkdir -p "$build"
    (cd "$build" && "$source/configure" --disable-tcl >"$build.log" 2>&1 &&
        make sqlite3.c >>"$build.log" 2>&1) || { tail -n 30 "$build.log" >&2; exit 1; }
    emcc -Os -c "$build/sqlite3.c" -o "$build/sqlite3.o" -DSQLITE_THREADSAFE=0 \
        -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED
    mkdir -p "$PREFIX/lib" "$PREFIX/include"
    emar rcs "$PREFIX/lib/libsqlite3.a" "$build/sqlite3.o"
    cp "$build/sqlite3.h" "$PREFIX/include/"
}

# build_when_stale PACKAGE BUILDER [FORCE]: builds when the stamp is not the source's version
# and the builder's own text (or FORCE is 1); prints 1 when it built.
build_when_stale() {
    local package="$1" builder="$2" force="${3:-0}" version
    version="$(source_version "$package")"
    if [ -z "$version" ]; then
        echo "No Debian source for $package (is a deb-src entry configured?)" >&2
        exit 1
    fi
    local stamp="$DEPS_DIR/stamps/$package" recipe
    recipe="$version $(declare -f "$builder" | md5sum | cut -c1-12)"
    if [ "$force" = 0 ] && [ "$(cat "$stamp" 2>/dev/null)" = "$recipe" ]; then
        echo 0
        return
    fi
    echo "Building $package $version for the web" >&2
    local started=$SECONDS source_dir
    source_dir="$(unpack_source "$package" "$version")"
    "$builder" "$source_dir" >&2
    echo "$recipe" >"$stamp"
    echo "  $package built in $((SECONDS - started)) s" >&2
    echo 1
}

# SQLite needs nothing else, and its one big file compiles on one core: it builds beside
# the others, which leave that core to it where there are more than two.
build_when_stale sqlite3 build_sqlite3 >/dev/null &
sqlite=$!
trap 'kill "$sqlite" 2>/dev/null || true' EXIT
[ "$JOBS" -gt 2 ] && JOBS=$((JOBS - 1))

# In link order of their dependencies: SDL2 first, FreeType before SDL2_ttf. A library
# built anew is followed by every one after it, which may be built against it.
LIBRARIES=(libsdl2:build_sdl2 libsdl2-image:build_sdl2_image libsdl2-mixer:build_sdl2_mixer
           freetype:build_freetype libsdl2-ttf:build_sdl2_ttf box2d:build_box2d)
rebuilt=0
for entry in "${LIBRARIES[@]}"; do
    built="$(build_when_stale "${entry%%:*}" "${entry#*:}" "$rebuilt")" || exit 1
    [ "$built" = 1 ] && rebuilt=1
done
wait "$sqlite" || { echo "SQLite's build for the web failed" >&2; exit 1; }
trap - EXIT

# nlohmann-json is headers only: Debian's own package is copied, with its CMake files, so
# that the cross build finds it inside PREFIX and no other host header.
json_version="$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)"
if [ "$(cat "$DEPS_DIR/stamps/nlohmann-json3-dev" 2>/dev/null)" != "$json_version" ]; then
    rm -rf "$PREFIX/include/nlohmann" "$PREFIX/share/cmake/nlohmann_json"
    mkdir -p "$PREFIX/include" "$PREFIX/share/cmake"
    cp -r /usr/include/nlohmann "$PREFIX/include/"
    cp -r /usr/share/cmake/nlohmann_json "$PREFIX/share/cmake/"
    echo "$json_version" >"$DEPS_DIR/stamps/nlohmann-json3-dev"
fi
