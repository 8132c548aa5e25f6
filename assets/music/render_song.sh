#!/usr/bin/env bash
# Renders one song description to a seamlessly looping OGG: compose the MIDI, play it through
# the General MIDI soundfont, fold the release tail back onto the start, normalise, encode.
# Usage: render_song.sh COMPOSE_TOOL SOUNDFONT SONG.json OUT.ogg
set -euo pipefail

compose="$1"
soundfont="$2"
song="$3"
out="$4"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

seconds="$("$compose" --seconds "$song")"
"$compose" "$song" "$work/song.mid"
fluidsynth -ni -q -g 0.4 -r 44100 -F "$work/raw.wav" "$soundfont" "$work/song.mid"

# The loop is exactly the written length; what rings on past the last bar line is laid over
# the first seconds, where it would be heard when the song comes round again.
sox "$work/raw.wav" "$work/body.wav" trim 0 "$seconds"
sox "$work/raw.wav" "$work/tail.wav" trim "$seconds"
sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/looped.wav" trim 0 "$seconds"
sox "$work/looped.wav" "$work/final.wav" gain -n -1
oggenc -Q -q 4 "$work/final.wav" -o "$out"
