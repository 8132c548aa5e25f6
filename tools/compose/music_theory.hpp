#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace compose {

// Any malformed piece of a song description; the message names the offending text.
class SongError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A chord as pitch classes: root first, then the other tones upwards in thirds.
struct Chord {
    int root = 0;                // pitch class 0..11, C = 0
    std::vector<int> intervals;  // semitones above the root, starting with 0
    int bass = 0;                // pitch class of the lowest note (differs for slash chords)
};

// "C4" = 60, "f#5" = 78, "Bb2" = 46.
int ParsePitch(std::string_view text);

// "D", "Bm", "A7", "Gmaj7", "Esus4", "F#dim", "C5", "Dadd9", "G/B".
Chord ParseChord(std::string_view text);

// "1", "0.5", "1.5", "1/3", "3/2": a length in beats.
double ParseBeats(std::string_view text);

// Splits on any run of the given separator characters, dropping empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

}  // namespace compose
