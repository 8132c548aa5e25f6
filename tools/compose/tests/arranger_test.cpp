/*
 * Checks how chord steps become pitches and how a parsed song becomes encoded MIDI tracks. The
 * track tests parse a small JSON song, pass it to Arrange and then count note-ons or search the
 * encoded chunks for expected bytes, so parser, arranger and encoder are exercised together. Track
 * 0 holds the tempo and the instrument tracks follow it. The last test loads the songs on disk and
 * bounds their length.
 */
#include "arranger.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace compose {
namespace {

// Walks a track chunk event by event and counts the note-ons.
int CountNoteOns(const Bytes& chunk) {
    std::size_t at = 8;  // past "MTrk" and the length
    const auto readLength = [&] {
        // Seven bits per byte, high bit set on all but the last: 0x8A 0x2D reads as 10 x 128 + 45
        // = 1325.
        std::uint32_t value = 0;
        while (chunk.at(at) & 0x80) value = (value << 7) | (chunk.at(at++) & 0x7F);
        return (value << 7) | chunk.at(at++);
    };
    int count = 0;
    while (at < chunk.size()) {
        readLength();  // delta time
        const std::uint8_t status = chunk.at(at++);
        if (status == 0xFF) {
            ++at;  // meta type
            // The right side is evaluated first, so the jump starts after the length bytes that
            // readLength has consumed.
            at += readLength();
        } else if ((status & 0xF0) == 0xC0) {
            // A program change has one data byte; a wrong width here would make later data bytes
            // read as status.
            at += 1;
        } else {
            // A note-on with velocity 0 means note-off in MIDI, so it is not counted.
            if ((status & 0xF0) == 0x90 && chunk.at(at + 1) > 0) ++count;
            at += 2;
        }
    }
    return count;
}

// Octave 3 starts at C = 48, which puts D at 50. A plain triad has no seventh, so "7" gives the
// octave, 62. The full A7 chord keeps its root at 57 and folds the other tones below 60, so C
// sharp is 49 and not 61. For a slash chord "1" is the bass.
TEST(StepPitches, VoicesChordDegreesFromTheOctave) {
    const Chord d = ParseChord("D");
    const Chord a7 = ParseChord("A7");
    const Chord gOverB = ParseChord("G/B");
    const struct {
        const char* tone;
        const Chord& chord;
        std::vector<int> pitches;
    } cases[] = {
        {"1", d, {50}},
        {"3", d, {54}},
        {"5", d, {57}},
        {"8", d, {62}},
        {"10", d, {66}},
        {"12", d, {69}},
        {"7", d, {62}},
        {"7", a7, {67}},
        {"r", d, {}},
        {"c", d, {50, 54, 57}},
        {"c", a7, {57, 49, 52, 55}},
        {"1", gOverB, {59}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepPitches({c.tone, 1}, c.chord, 3), c.pitches) << c.tone;
    }
}

TEST(Arrange, MakesOneTrackPerInstrumentEndingOnTheLastBar) {
    // The JSON library sorts object keys, so harp is track 1 and kit is track 2.
    const Song song = ParseSong(nlohmann::json::parse(R"({
        "tempo": 100, "beatsPerBar": 3,
        "instruments": {"harp": {"program": 46}, "kit": {"kit": true}},
        "sections": {"A": {"chords": "C | F", "patterns": {"harp": "1:1 3:1 5:1"},
                           "drums": {"kick": "x.."}}},
        "form": ["A", "A", "A"]
    })"));
    const auto tracks = Arrange(song);
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(CountNoteOns(tracks[1].Encode()), 18);  // 6 bars x 3 arpeggio notes
    EXPECT_EQ(CountNoteOns(tracks[2].Encode()), 6);   // one kick a bar
    // Conductor: 100 bpm -> 600000 us per quarter, metre 3/4.
    const Bytes conductor = tracks[0].Encode();
    const Bytes tempo = {0xFF, 0x51, 0x03, 0x09, 0x27, 0xC0};
    EXPECT_NE(std::search(conductor.begin(), conductor.end(), tempo.begin(), tempo.end()),
              conductor.end());
}

TEST(Arrange, EighthNoteBeatsHalveTheTicks) {
    const Song song = ParseSong(nlohmann::json::parse(R"({
        "tempo": 300, "beatsPerBar": 6, "beatUnit": 8,
        "instruments": {"flute": {"program": 73}},
        "sections": {"A": {"chords": "D", "lines": {"flute": "d5:6"}}},
        "form": ["A"]
    })"));
    // The tempo counts beats, here eighths: 6 x 60 / 300 = 1.2 seconds.
    EXPECT_DOUBLE_EQ(song.Seconds(), 1.2);
    const auto tracks = Arrange(song);
    // 300 eighths a minute is 150 quarters: 400000 us per quarter.
    const Bytes conductor = tracks[0].Encode();
    const Bytes tempo = {0xFF, 0x51, 0x03, 0x06, 0x1A, 0x80};
    EXPECT_NE(std::search(conductor.begin(), conductor.end(), tempo.begin(), tempo.end()),
              conductor.end());
    const Bytes flute = tracks[1].Encode();
    // The 6-beat note lasts 6 x 240 x 0.92 = 1325 ticks (0x8A 0x2D) before its note-off.
    const Bytes noteOff = {0x8A, 0x2D, 0x80, 74, 0};
    EXPECT_NE(std::search(flute.begin(), flute.end(), noteOff.begin(), noteOff.end()), flute.end());
}

// Every shipped song must parse and fit the playlist length the game expects.
TEST(ShippedSongs, ParseAndLastOneToTwoMinutes) {
    int songs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VORNHOLD_MUSIC_DIR)) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "playlists.json") {
            continue;
        }
        const Song song = LoadSong(entry.path());
        EXPECT_GE(song.Seconds(), 60) << entry.path();
        EXPECT_LE(song.Seconds(), 120) << entry.path();
        ++songs;
    }
    // An empty directory would pass the loop without checking anything, hence the minimum count.
    EXPECT_GE(songs, 3);
}

}  // namespace
}  // namespace compose
