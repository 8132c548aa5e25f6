/*
 * Checks that a replay survives being turned into text and back, and that bad input is turned away
 * with a usable reason. One filled sample feeds the tests: it is compared field by field after a
 * round trip, damaged in one place at a time for the refusals, and written to disk to show that a
 * regular file is read where a folder or a FIFO is not. The Base64 coding is tested on its own at
 * the end.
 */
#include "game/replay/replay.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/serial/base64.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

using nlohmann::json;

// The values are picked to show up loss: the seed is 2^64 - 59, too large for a signed 64-bit
// integer and not exact as a double, and the times have long fractions that shortened text would
// change.
Replay Sample() {
    Replay r;
    r.build = "1.0.0";
    r.level = "Level_2";
    r.parts = {"1_fork", "2_default", "3_default"};
    r.screenWidth = 1024;
    r.screenHeight = 768;
    r.clock = 638713296000000000;
    r.seed = 18446744073709551557ull;
    r.clocks.time.time = 2.350000122562051;
    r.clocks.time.realtime = 7.25;
    r.clocks.time.fixedTime = 2.34;
    r.clocks.time.timeScale = 1;
    r.clocks.physicsAccumulator = 0.01000017486512661;
    r.pointer = {358.56f, 583.2f};
    r.levelPreloaded = true;
    r.prefs = {{"Coins", 120}, {"Language", std::string("Deutsch")}};
    // Five bytes do not divide by three, so their Base64 text needs padding; 0 and 255 show that
    // the data is not treated as text.
    r.saves["LevelsData.os"] = {0, 1, 2, 255, 254};
    // Three frame times make a recording of three frames, which is also the highest frame an event
    // may name.
    r.frameTimes = {1.0f / 144, 1.0f / 45, 0.0123456789f};
    r.events = json::array({{{"frame", 1}, {"pointer", {1.5f, 2.25f}}, {"space", "screen"}},
                            {{"frame", 2}, {"down", {3.0f, 4.0f}}, {"space", "screen"}},
                            {{"frame", 3}, {"key", "Escape"}},
                            {{"frame", 3}, {"resize", {800, 600}}},
                            {{"frame", 3}, {"click", "GameplayUI/Pause"}}});
    r.result = {1300, 4, true};
    return r;
}

// Goes through the writer, so a case starts from a file that parses and differs from it only by
// its own change.
json SampleJson() {
    return json::parse(ReplayText(Sample()));
}

// The comparisons are exact on purpose, floats and doubles included: a near match would already
// let a replay drift. levelUIRemoved is not set by the sample, so it must come back false.
TEST(ReplayFile, WrittenAndReadBackTheSameToTheLastBit) {
    const Replay r = Sample();
    std::string error;
    auto back = ParseReplay(ReplayText(r), "sample", error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->level, r.level);
    EXPECT_EQ(back->parts, r.parts);
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->clock, r.clock);
    EXPECT_EQ(back->clocks.time.time, r.clocks.time.time);
    EXPECT_EQ(back->clocks.physicsAccumulator, r.clocks.physicsAccumulator);
    EXPECT_EQ(back->frameTimes, r.frameTimes);
    EXPECT_EQ(back->pointer.x, r.pointer.x);
    EXPECT_TRUE(back->levelPreloaded);
    EXPECT_FALSE(back->levelUIRemoved);
    EXPECT_EQ(back->prefs, r.prefs);
    EXPECT_EQ(back->saves, r.saves);
    EXPECT_EQ(back->events, r.events);
    EXPECT_EQ(back->result, r.result);
    EXPECT_EQ(back->screenWidth, 1024);
}

// Each broken or hostile file is refused whole, with a reason that says what is wrong.
TEST(ReplayFile, BrokenAndHostileFilesAreRefusedWithTheReason) {
    const std::string good = ReplayText(Sample());
    auto changed = [](const std::function<void(json&)>& change) {
        json j = SampleJson();
        change(j);
        return j.dump();
    };
    // Each reason is looked for as a part of the error, and "replay case: " is the prefix holding
    // the name passed to ParseReplay. Frames count from 1 in messages: a bad frameTimes[1] is
    // reported as frame 2.
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"", "replay case: "},
        {good.substr(0, good.size() / 2), "replay case: "},  // truncated
        {"[1, 2]", "should be an object, found a list"},
        {changed([](json& j) { j["replay"] = 2; }), "format 2 is not this build's (1)"},
        {changed([](json& j) { j.erase("frameTimes"); }), "no \"frameTimes\""},
        {changed([](json& j) { j["level"] = "../LaunchScene"; }),
         "\"level\" should be Level_<number>"},
        {changed([](json& j) {
             j["screen"] = {0, 720};
         }),
         "a size should be [width, height]"},
        {changed([](json& j) { j["frameTimes"][1] = 0; }), "frame 2 should last more than 0"},
        {changed([](json& j) { j["frameTimes"][0] = 3600; }), "frame 1 should last more than 0"},
        {changed([](json& j) { j["frameTimes"] = json::array(); }), "frame times should be a list"},
        {changed([](json& j) { j["events"][0]["frame"] = 4; }),
         "\"frame\" should be a whole number from 1 to 3"},
        {changed([](json& j) {
             // This event holds no recorded action, while the next case gives event 2 both "down"
             // and "text"; none and two are refused alike.
             j["events"][0] = {{"frame", 1}, {"call", "ProgressReset.Run"}};
         }),
         "an event should hold one recorded action (event at frame 1)"},
        {changed([](json& j) { j["events"][1]["text"] = "x"; }),
         "an event should hold one recorded action (event at frame 2)"},
        {changed([](json& j) { j["events"][1]["space"] = "world"; }),
         "\"space\" should be \"screen\" (event at frame 2)"},
        {changed([](json& j) {
             // Index 3 is the sample's resize event, which is held to the same size rule as the
             // screen entry.
             j["events"][3]["resize"] = {100000, 10};
         }),
         "a size should be [width, height]"},
        {changed([](json& j) { j["saves"]["../../.bashrc"] = "AAAA"; }),
         "\"saves\" may hold LevelsData.os and ItemsData.os only"},
        {changed([](json& j) { j["saves"]["ItemsData.os"] = "not base64!"; }),
         "save \"ItemsData.os\" should be Base64 text"},
        {changed([](json& j) {
             j["prefs"]["Coins"] = {{"a", 1}};
         }),
         "setting \"Coins\" should be a whole number or a short text"},
        {changed([](json& j) { j["seed"] = -1; }), "\"seed\" should be a whole number"},
        {changed([](json& j) { j["clocks"]["time"] = "noon"; }), "\"time\" should be a number"},
        {changed([](json& j) { j["shell"]["levelPreloaded"] = 1; }),
         "\"levelPreloaded\" should be true or false"},
        {std::string(Replay::kMaxFileBytes + 1, ' '), "is larger than"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseReplay(c.text, "case", error)) << c.why;
        EXPECT_NE(error.find(c.why), std::string::npos) << "got: " << error;
    }
}

TEST(ReplayFile, AFileThatIsMissingAFolderOrAFifoIsNotRead) {
    const auto folder = TempFolder("replay_not_files");
    const std::string fifo = (folder / "pipe.replay").string();
    // A plain open for reading on a FIFO without a writer blocks, so a reader that opened the path
    // before checking its kind would hang here rather than fail.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {(folder / "missing.replay").string(), folder.string(), fifo}) {
        std::string error;
        EXPECT_FALSE(ReadReplay(path, error));
        EXPECT_NE(error.find("cannot be read (expected a file)"), std::string::npos) << error;
    }
    const std::string good = (folder / "good.replay").string();
    // The unnamed stream closes at the end of the statement, so the whole text is on disk before
    // ReadReplay opens it.
    std::ofstream(good) << ReplayText(Sample());
    std::string error;
    EXPECT_TRUE(ReadReplay(good, error)) << error;
}

TEST(Base64, RoundTripsEveryTailLengthAndRefusesWhatIsNotBase64) {
    std::vector<uint8_t> bytes;
    // Pass n encodes n bytes, so lengths 0 to 7 meet each remainder by three more than once. The
    // bytes run up from 250 and the one added at n = 6 wraps from 256 to 0.
    for (int n = 0; n < 8; ++n) {
        auto back = DecodeBase64(EncodeBase64(bytes));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, bytes);
        bytes.push_back(uint8_t(250 + n));
    }
    // 'M' and 'a' are 16 bits, cut into 010011, 010110 and 0001 filled up to 000100: 19, 22 and 4,
    // or T, W and E, with one = for the absent third byte.
    EXPECT_EQ(EncodeBase64(std::vector<uint8_t>{'M', 'a'}), "TWE=");
    // In order: padding left off, padding before a letter, a lone letter with too few bits for a
    // byte, data after the padding, a character outside the standard alphabet, and a trailing
    // newline.
    for (const char* bad : {"TWE", "TW=E", "T===", "TWE=TWE=", "TW-E", "TWE\n"})
        EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

}  // namespace
}  // namespace vh::test
