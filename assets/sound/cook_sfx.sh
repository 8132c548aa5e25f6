#!/usr/bin/env bash
# Cooks one sound effect: runs its recipe (a file of `layer` and `mix` lines), normalises the
# peak and encodes OGG Vorbis.
# Usage: cook_sfx.sh RECIPE.sh OUT.ogg
set -euo pipefail

recipe="$1"
out="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Peak level the finished effect is normalised to, in dBFS; a recipe may lower it to sit
# quieter in the mix.
PEAK_DB=-1

# layer NAME SOX_EFFECTS...: synthesise one mono 44.1 kHz layer from silence.
layer() {
    local name="$1"
    shift
    sox -n -r 44100 -c 1 -b 16 "$work/$name.wav" "$@"
}

# mix NAME[@DELAY]...: sum the named layers, each starting DELAY seconds in (default 0).
mix() {
    local inputs=()
    local entry name delay
    for entry in "$@"; do
        name="${entry%@*}"
        delay=0
        [[ "$entry" == *@* ]] && delay="${entry#*@}"
        sox "$work/$name.wav" "$work/$name.placed.wav" pad "$delay" 0
        inputs+=("$work/$name.placed.wav")
    done
    if [ ${#inputs[@]} -eq 1 ]; then
        cp "${inputs[0]}" "$work/mix.wav"
    else
        sox -m "${inputs[@]}" "$work/mix.wav"
    fi
}

# shellcheck source=/dev/null
source "$recipe"

[ -f "$work/mix.wav" ] || { echo "cook_sfx: $recipe made no mix" >&2; exit 1; }
sox "$work/mix.wav" -r 44100 -c 1 -b 16 "$work/final.wav" gain -n "$PEAK_DB"
oggenc -Q -q 5 "$work/final.wav" -o "$out"
