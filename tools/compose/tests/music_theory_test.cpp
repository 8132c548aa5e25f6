/*
 * Checks the text parsers for pitches, chords and beat lengths, each with a table of accepted
 * spellings and a list that must raise SongError. Pitches are MIDI numbers, while chord roots and
 * basses are semitones above C without an octave.
 */
#include "music_theory.hpp"

#include <gtest/gtest.h>

namespace compose {
namespace {

// The accidental is added after the octave is settled, so Cb4 is 60 - 1 = 59 and B#3 is 59 + 1 =
// 60, crossing the octave line.
TEST(ParsePitch, ReadsLetterAccidentalAndOctave) {
    const struct {
        const char* text;
        int pitch;
    } cases[] = {{"C4", 60}, {"a4", 69},  {"f#5", 78}, {"Bb2", 46},
                 {"C-1", 0}, {"G9", 127}, {"Cb4", 59}, {"B#3", 60}};
    for (const auto& c : cases) EXPECT_EQ(ParsePitch(c.text), c.pitch) << c.text;
}

// G#9 and c-2 are well formed but come to 128 and -12, outside 0..127.
TEST(ParsePitch, RejectsMalformedNotes) {
    for (const char* text : {"", "H4", "C", "C4x", "G#9", "c-2"}) {
        EXPECT_THROW(ParsePitch(text), SongError) << text;
    }
}

// Without a slash the bass equals the root. In "C5" the 5 is a quality, root and fifth, not an
// octave.
TEST(ParseChord, KnowsTheQualitiesAndSlashBass) {
    const struct {
        const char* text;
        int root;
        std::vector<int> intervals;
        int bass;
    } cases[] = {
        {"D", 2, {0, 4, 7}, 2},         {"Bm", 11, {0, 3, 7}, 11},  {"A7", 9, {0, 4, 7, 10}, 9},
        {"Gmaj7", 7, {0, 4, 7, 11}, 7}, {"Esus4", 4, {0, 5, 7}, 4}, {"F#dim", 6, {0, 3, 6}, 6},
        {"C5", 0, {0, 7}, 0},           {"G/B", 7, {0, 4, 7}, 11},  {"Bbm/Db", 10, {0, 3, 7}, 1},
    };
    for (const auto& c : cases) {
        const Chord chord = ParseChord(c.text);
        EXPECT_EQ(chord.root, c.root) << c.text;
        EXPECT_EQ(chord.intervals, c.intervals) << c.text;
        EXPECT_EQ(chord.bass, c.bass) << c.text;
    }
}

// After the slash only a bare note is accepted, so "Cm/E7" fails although E7 is a chord by itself.
TEST(ParseChord, RejectsUnknownQualities) {
    for (const char* text : {"Dx", "X", "C/", "C/H", "Cm/E7"}) {
        EXPECT_THROW(ParseChord(text), SongError) << text;
    }
}

// Zero, negative and divide-by-zero lengths are refused, which keeps a parsed length positive and
// finite.
TEST(ParseBeats, ReadsDecimalsAndFractions) {
    EXPECT_DOUBLE_EQ(ParseBeats("1"), 1.0);
    EXPECT_DOUBLE_EQ(ParseBeats("0.5"), 0.5);
    EXPECT_DOUBLE_EQ(ParseBeats("1/3"), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(ParseBeats("3/2"), 1.5);
    for (const char* text : {"0", "-1", "1/0", "x", "1/", ""}) {
        EXPECT_THROW(ParseBeats(text), SongError) << text;
    }
}

}  // namespace
}  // namespace compose
