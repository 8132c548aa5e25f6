/*
 * Runs CheckLevel on fixture levels and tests the resulting report as fields, as text and as JSON.
 * The cases go from levels that cannot be loaded, through one that loads with a warning, to one
 * where a single check fails. The results of the separate checks may be absent from a report, so
 * the tests assert that they are there before reading them.
 */
#include "tools/levelcheck/level_check.hpp"

#include <gmock/gmock.h>

#include "tools/levelcheck/level_session.hpp"
#include "tools/levelcheck/report_output.hpp"
#include "tools/levelcheck/tests/fixture_assets.hpp"

namespace vh::test {
namespace {
using ::testing::HasSubstr;

TEST(LevelCheckTest, ALevelThatCannotBePlayedFailsWithTheReason) {
    // Three ways for a load to fail, each with the words loadError has to contain.
    const std::pair<const char*, const char*> cases[] = {
        {"Level_15", "broken JSON"},
        {"Level_16", "not in the build"},
        {"Level_17", "not a level"},
    };
    for (const auto& [scene, why] : cases) {
        LevelSession session(FixtureAssets());
        LevelReport report = CheckLevel(session, scene, {});
        EXPECT_FALSE(report.ok()) << scene;
        EXPECT_THAT(report.loadError, HasSubstr(why)) << scene;
        EXPECT_THAT(ReportText(report), HasSubstr("FAIL load")) << scene;
        EXPECT_FALSE(ReportJson(report)["ok"].get<bool>()) << scene;
    }
}

TEST(LevelCheckTest, WarningsOfTheLoadFailTheLevelAndTheChecksStillRun) {
    LevelSession session(FixtureAssets());
    LevelReport report = CheckLevel(session, "Level_19", {});  // names a missing template
    EXPECT_FALSE(report.ok());
    EXPECT_TRUE(report.loadError.empty());
    // The count is asserted first because the next line reads element 0.
    ASSERT_EQ(report.loadWarnings.size(), 1u);
    EXPECT_THAT(report.loadWarnings[0], HasSubstr("NoSuchTemplate"));
    // The warning alone fails this level: loadError is empty and both checks looked at here pass,
    // yet ok() is false.
    ASSERT_TRUE(report.rest && report.catching);
    EXPECT_TRUE(report.rest->ok);
    EXPECT_TRUE(report.catching->ok);
}

TEST(LevelCheckTest, ReportsEveryCheckAsTextAndJson) {
    LevelSession session(FixtureAssets());
    LevelReport report = CheckLevel(session, "Level_11", {});  // armor touching the body
    EXPECT_FALSE(report.ok());
    ASSERT_TRUE(report.rest && report.catching && report.stars && report.framing);
    EXPECT_FALSE(report.rest->ok);
    EXPECT_TRUE(report.catching->ok);
    EXPECT_TRUE(report.stars->ok);
    EXPECT_TRUE(report.framing->ok);

    nlohmann::json j = ReportJson(report);
    EXPECT_EQ(j["level"], "Level_11");
    EXPECT_FALSE(j["rest"]["ok"].get<bool>());
    // The same count appears twice, as the number 200 here and as "200 of 200" in the text below.
    EXPECT_EQ(j["catch"]["rested"], 200);
    EXPECT_EQ(j["stars"]["search"]["tries"], 2);
    EXPECT_EQ(j["framing"]["screens"].size(), 3u);
    const std::string text = ReportText(report);
    EXPECT_THAT(text, HasSubstr("FAIL rest"));
    EXPECT_THAT(text, HasSubstr("armor touched something"));
    EXPECT_THAT(text, HasSubstr("ok   catch: 200 of 200"));
}

}  // namespace
}  // namespace vh::test
