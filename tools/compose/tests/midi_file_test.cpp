/*
 * Pins the MIDI encoding byte for byte: variable-length numbers, the event order inside a track
 * chunk, the end marker and the file header. The tests build tracks directly from ticks, without a
 * song, and compare the encoded bytes with sequences worked out by hand. Bad channels must be
 * refused when an event is added, before anything is encoded.
 */
#include "midi_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace compose {
namespace {

// The values sit on both sides of each change in length: 0x7F still fits one byte, 0x80 needs two
// (1 x 128 + 0), and 0x0FFFFFFF fills four.
TEST(VariableLength, MatchesTheStandardsExamples) {
    const struct {
        std::uint32_t value;
        Bytes encoded;
    } cases[] = {
        {0x00, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
        {0x200000, {0x81, 0x80, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) EXPECT_EQ(VariableLength(c.value), c.encoded) << c.value;
}

// Both notes share pitch 60, so a note-off written after the second note-on at tick 480 would
// silence the new note. The chunk length 22 is 4 + 5 + 4 + 5 bytes of note events plus 4 for the
// end marker.
TEST(MidiTrack, OrdersNoteOffBeforeNoteOnAtTheSameTick) {
    MidiTrack track;
    track.Note(0, 480, 0, 60, 100);
    track.Note(480, 480, 0, 60, 90);
    const Bytes expected = {
        'M',  'T',  'r',  'k', 0, 0,    0,    22,   0x00, 0x90, 60, 100,  // first note on
        0x83, 0x60, 0x80, 60,  0,  // after 480 ticks: first note off ...
        0x00, 0x90, 60,   90,      // ... then the second note on
        0x83, 0x60, 0x80, 60,  0, 0x00, 0xFF, 0x2F, 0x00,
    };
    EXPECT_EQ(track.Encode(), expected);
}

TEST(MidiTrack, EndMarkerWaitsForTheLastBarLine) {
    MidiTrack track;
    track.Note(0, 100, 9, 36, 100);
    track.End(1920);
    const Bytes chunk = track.Encode();
    // note on, note off at 100, then end of track 1820 ticks later (0x8E 0x1C).
    const Bytes tail = {0x8E, 0x1C, 0xFF, 0x2F, 0x00};
    // Stops the test here if the chunk is too short, since the subtraction below would otherwise
    // point before its start.
    ASSERT_GE(chunk.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), chunk.end() - tail.size()));
}

TEST(EncodeMidiFile, WritesAFormatOneHeader) {
    const Bytes file = EncodeMidiFile({MidiTrack{}, MidiTrack{}}, 480);
    // Header length 6, format 1, two tracks, then 0x01E0 = 480 ticks per quarter.
    const Bytes header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0};
    ASSERT_GE(file.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));
    EXPECT_EQ(file.size(), header.size() + 2 * 12);  // two empty tracks of 4 + 4 + 4 bytes
}

TEST(MidiTrack, RejectsChannelsOutsideTheSixteen) {
    MidiTrack track;
    EXPECT_THROW(track.Note(0, 1, 16, 60, 100), std::invalid_argument);
    EXPECT_THROW(track.Program(0, -1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace compose
