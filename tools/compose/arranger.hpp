#pragma once

#include <vector>

#include "midi_file.hpp"
#include "song.hpp"

namespace compose {

inline constexpr int kTicksPerQuarter = 480;

// Turns a song into MIDI tracks: a conductor track (tempo, metre) and one track per
// instrument, every track ending exactly at the song's last bar line so the file loops cleanly.
std::vector<MidiTrack> Arrange(const Song& song);

// The pitches a pattern step plays over a chord, voiced from C of the instrument's octave.
std::vector<int> StepPitches(const Step& step, const Chord& chord, int octave);

}  // namespace compose
