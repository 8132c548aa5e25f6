/*
 * Checks the reading of song descriptions, mostly by taking one valid song, changing a single part
 * of it and parsing the result. Faulty input must end in a SongError, and the tables also check
 * that its text mentions the actual problem. Further tests cover sections that start from another
 * section and replace, copy or mute parts of it. Since the tests share the same base song, a
 * change to it shifts the expected lengths and messages.
 */
#include "song.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace compose {
namespace {

// Two bars of 4/4 with a flute line, a guitar pattern and drums.
nlohmann::json SmallSong() {
    // The flute line fills both bars (1 + 1 + 2 and 1 + 3 beats), while the guitar pattern and
    // drum strings are one bar long and repeat. In the second bar G and A get two beats each. A
    // drum string has 16 steps, four to a beat.
    return nlohmann::json::parse(R"({
        "tempo": 120,
        "instruments": {
            "flute": {"program": 73},
            "guitar": {"program": 24, "octave": 3},
            "drums": {"kit": true}
        },
        "sections": {
            "A": {
                "chords": "D | G A",
                "lines": {"flute": "d5:1 e5:1 f#5:2 | r:1 a5:3"},
                "patterns": {"guitar": "c:1 c:1 c:1 c:1"},
                "drums": {"kick": "x...x...x...x...", "snare": "....x.......x..."}
            }
        },
        "form": ["A", "A"]
    })");
}

TEST(ParseSong, ReadsASmallSong) {
    const Song song = ParseSong(SmallSong());
    EXPECT_EQ(song.sections.at("A").bars, 2);
    EXPECT_EQ(song.sections.at("A").chordBars[1].size(), 2u);
    // Two bars of 4 beats, played twice by the form, make 16 beats, or 8 seconds at 120 a minute.
    EXPECT_DOUBLE_EQ(song.TotalBeats(), 16);
    EXPECT_DOUBLE_EQ(song.Seconds(), 8);
    ASSERT_EQ(song.instruments.size(), 3u);
    for (const auto& instrument : song.instruments) {
        // Channel 9, counted from 0, is the General MIDI percussion channel, so a melodic
        // instrument placed there would sound as drums.
        if (instrument.kit)
            EXPECT_EQ(instrument.channel, 9);
        else
            EXPECT_NE(instrument.channel, 9);
    }
}

// Each case puts one value into a fresh copy of the valid song, so the error can only come from
// that value. The first case gives a line of 2 beats where the section needs 8.
TEST(ParseSong, NamesWhatIsWrong) {
    const struct {
        const char* pointer;  // JSON pointer to replace
        nlohmann::json value;
        const char* message;  // part of the error text
    } cases[] = {
        {"/sections/A/lines/flute", "d5:1 e5:1", "lasts 2"},
        {"/sections/A/lines/flute", "d5 e5:1", "without length"},
        {"/sections/A/lines/piano", "d5:8", "unknown instrument 'piano'"},
        {"/sections/A/lines/drums", "d5:8", "drum kit"},
        {"/sections/A/patterns/guitar", "c:1 c:1", "does not fill"},
        {"/sections/A/patterns/guitar", "9:4", "bad pattern step"},
        {"/sections/A/drums/cowbell", "x...", "unknown drum"},
        {"/sections/A/drums/kick", "x..y", "X x o"},
        {"/sections/A/chords", "D | Hm", "bad note letter"},
        {"/form", nlohmann::json::array({"A", "B"}), "unknown section B"},
        {"/tempo", 0, "tempo"},
        {"/beatUnit", 2, "beatUnit"},
        {"/instruments/flute/volume", 200, "volume"},
        {"/instruments/flute/gate", 0, "gate"},
    };
    for (const auto& c : cases) {
        nlohmann::json description = SmallSong();
        // Indexing by pointer creates a member that is not there yet, which is how the piano line,
        // the cowbell and beatUnit get in.
        description[nlohmann::json::json_pointer(c.pointer)] = c.value;
        try {
            ParseSong(description);
            // Reached only if nothing was thrown. An exception of another type is not caught below
            // and fails the test too.
            ADD_FAILURE() << c.pointer << " was accepted";
        } catch (const SongError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.pointer << ": " << error.what();
        }
    }
}

// An absent member and one of the wrong type must both surface as SongError, not as the JSON
// library's own exceptions.
TEST(ParseSong, MissingMembersBecomeSongErrors) {
    nlohmann::json description = SmallSong();
    description.erase("tempo");
    EXPECT_THROW(ParseSong(description), SongError);
    description = SmallSong();
    description["instruments"]["flute"]["program"] = "flute";
    EXPECT_THROW(ParseSong(description), SongError);
}

TEST(ParseSong, DrumsNeedAKit) {
    // The section still has drum strings, but no instrument is left to play them.
    nlohmann::json description = SmallSong();
    description["instruments"].erase("drums");
    EXPECT_THROW(ParseSong(description), SongError);
}

TEST(ParseSong, SectionsStartFromOthersAndCopyLines) {
    nlohmann::json description = SmallSong();
    description["sections"]["B"] = {{"from", "A"},
                                    {"lines", {{"guitar", "@flute-12"}}},
                                    {"mute", {"flute"}},
                                    {"drums", {{"snare", ""}}}};
    const Song song = ParseSong(description);
    const Section& a = song.sections.at("A");
    const Section& b = song.sections.at("B");
    EXPECT_EQ(b.bars, a.bars);
    EXPECT_FALSE(b.lines.contains("flute"));
    EXPECT_FALSE(b.patterns.contains("guitar"));
    ASSERT_TRUE(b.lines.contains("guitar"));
    EXPECT_EQ(b.lines.at("guitar").front().pitch, a.lines.at("flute").front().pitch - 12);
    EXPECT_EQ(b.drums.size(), 1u);  // the kick stays, the snare is gone
}

// The last case shortens the chords to one bar of 4 beats while the flute line inherited from A
// still lasts 8, so inherited parts are checked against the new length.
TEST(ParseSong, RejectsBrokenSectionReferences) {
    const struct {
        nlohmann::json section;
        const char* message;
    } cases[] = {
        {{{"from", "B"}}, "starts from itself"},
        {{{"from", "Z"}}, "unknown section Z"},
        {{{"from", "A"}, {"lines", {{"guitar", "@piano"}}}}, "no line to copy"},
        {{{"from", "A"}, {"lines", {{"guitar", "@flute+x"}}}}, "bad line reference"},
        {{{"from", "A"}, {"chords", "D"}}, "lasts 8"},
    };
    for (const auto& c : cases) {
        nlohmann::json description = SmallSong();
        description["sections"]["B"] = c.section;
        try {
            ParseSong(description);
            ADD_FAILURE() << c.message << " was accepted";
        } catch (const SongError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(LoadSong, ReportsAMissingFile) {
    EXPECT_THROW(LoadSong("/nonexistent/song.json"), SongError);
}

}  // namespace
}  // namespace compose
