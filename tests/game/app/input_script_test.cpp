/*
 * Feeds scripts to InputScript as parsed JSON or as files on disk, and checks which events play
 * and what is said about the others. Refused and unplayed events come back as warnings in the
 * shared log, which the fixture filters, while a file that cannot be used comes back as an error
 * string. The warnings are compared as a complete list, so a stray warning from elsewhere would
 * fail a test too.
 */
#include "game/app/input_script.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

using nlohmann::json;

class InputScriptTest : public ::testing::Test {
  protected:
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& l : Log::Lines())
            if (l.level == LogLevel::Warning) out.push_back(l.text);
        return out;
    }
    TestWorld t;
};

TEST_F(InputScriptTest, EventsThatCannotBePlayedAreNamedAndSkippedTheOthersPlay) {
    // The rows must stay in the order in which the events are added, because warnings are matched
    // to them by index. 1e300 is a valid JSON number but far above the largest float, and
    // 18446744073709551615 is 2^64 - 1, which no signed 64-bit frame number can hold.
    const struct {
        const char* event;
        const char* why;
    } refused[] = {
        {R"({"frame": 2, "pointer": [1, 2], "space": 1})",
         R"("space" should be "world" or "screen", found number 1)"},
        {R"({"frame": 2, "down": [1]})", R"("down" should be [x, y], found a list)"},
        {R"({"frame": 2, "up": [1e300, 0]})", R"("up" should be [x, y], found a list)"},
        {R"({"frame": 2, "key": 5})", R"("key" should be a string, found number 5)"},
        {R"({"frame": 2, "click": null})", R"("click" should be a string, found null)"},
        {R"({"frame": -3, "key": "H"})", "frame -3 is before the first frame (1)"},
        {R"({"frame": 0, "key": "H"})", "frame 0 is before the first frame (1)"},
        {R"({"frame": 18446744073709551615, "key": "H"})",
         "frame 18446744073709551615 is beyond any run"},
        {R"({"frame": 1.5, "key": "H"})", "an event needs a whole \"frame\""},
        {R"({"key": "H"})", "an event needs a whole \"frame\""},
    };
    // The one good event shares frame 2 with several refused ones, so playing that frame shows
    // that skipping them does not take it along.
    json events = json::array({json::parse(R"({"frame": 2, "key": "Escape"})")});
    for (const auto& r : refused) events.push_back(json::parse(r.event));
    InputScript script = InputScript::FromJson(events, "play.json");
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), std::size(refused));
    for (size_t i = 0; i < warnings.size(); ++i) {
        // rfind from position 0 can match only at the very start, which makes this a prefix check.
        EXPECT_EQ(warnings[i].rfind("Input script play.json: " + std::string(refused[i].why), 0),
                  0u)
            << warnings[i];
        EXPECT_NE(warnings[i].find("; skipped"), std::string::npos);
    }
    // No world frame runs before the check, so the key press is still new.
    script.Apply(2, t.world);
    EXPECT_TRUE(t.world.input.KeyWentDown("Escape"));
}

TEST_F(InputScriptTest, EventsAfterTheLastFrameAreReportedAsNotPlayed) {
    InputScript script =
        InputScript::FromJson(json::parse(R"([{"frame": 3, "key": "H"}, {"frame": 40, "key": "H"},
                       {"frame": 900, "key": "K"}])"),
                              "play.json");
    // No event has been applied, yet only those at 40 and 900 count: the report goes by frame
    // number, so frame 3 is left out.
    script.ReportUnplayed(30);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "Input script play.json: 2 event(s) after the last frame (30) not "
                              "played, the first at frame 40"}));
    Log::Clear();
    // An event on the last frame itself is not after it, so 900 gives no warning.
    script.ReportUnplayed(900);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(InputScriptTest, AFileThatIsNoScriptGivesNothingAndTheReason) {
    const auto folder = TempFolder("input");
    auto write = [&](const char* name, const char* text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before FromFile opens the path.
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    };
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {(folder / "missing.json").string(), "cannot be read"},
        {folder.string(), "cannot be read"},
        {write("broken.json", "[{\"frame\": 1,"), "broken JSON"},
        {write("object.json", "{\"frame\": 1}"), "should be a list of events, found an object"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::FromFile(c.path, error)) << c.path;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace vh::test
