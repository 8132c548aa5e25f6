/*
 * Checks when an achievement is reported to the game service and when it counts as done. A
 * preference under the achievement's name becomes 1 only after an accepted report, and from then
 * on stops further ones. Refused or signed-out attempts leave it at 0, so a later call tries
 * again.
 */
#include "game/gameplay/achievements.hpp"

#include "tests/game/services/services_fixture.hpp"

namespace vh::test {
namespace {

class AchievementsTest : public ServicesTest {
  protected:
    void SetUp() override { Open(); }
    void Report() {
        ReportAchievement("achievement_1up");
        t.Frames(1);
    }
    int Reports() const { return int(services.games.reports.size()); }
};

TEST_F(AchievementsTest, ReportedOnceWhileSignedIn) {
    services.games.signedIn = true;
    Report();
    // The service receives the configured identifier, not the name used as the preference key.
    EXPECT_EQ(services.games.reports, std::vector<std::string>{"achievement id-1up 100"});
    EXPECT_EQ(prefs.GetInt("achievement_1up"), 1);
    Report();
    EXPECT_EQ(Reports(), 1);
}

TEST_F(AchievementsTest, ARefusedReportLeavesItOpenForTheNextTime) {
    services.games.signedIn = true;
    services.games.reportsSucceed = false;
    Report();
    EXPECT_EQ(prefs.GetInt("achievement_1up"), 0);
    EXPECT_TRUE(t.LogContains("Achievement achievement_1up was not reported; it stays open"));
    services.games.reportsSucceed = true;
    Report();
    // The refused attempt is counted too, so the second report makes two.
    EXPECT_EQ(Reports(), 2);
    EXPECT_EQ(prefs.GetInt("achievement_1up"), 1);
}

TEST_F(AchievementsTest, SignedOutNothingIsReportedUntilALaterTimeSignedIn) {
    Report();
    EXPECT_EQ(Reports(), 0);
    EXPECT_EQ(prefs.GetInt("achievement_1up"), 0);
    services.games.signedIn = true;
    Report();
    EXPECT_EQ(prefs.GetInt("achievement_1up"), 1);
}

TEST_F(AchievementsTest, AnAchievementWithoutAnIdentifierIsNotReported) {
    // Being signed in leaves the missing identifier as the reason that nothing is sent.
    services.games.signedIn = true;
    ReportAchievement("achievement_unknown");
    t.Frames(1);
    EXPECT_EQ(Reports(), 0);
    EXPECT_TRUE(t.LogContains("achievement_unknown has no identifier in config.json"));
}

}  // namespace
}  // namespace vh::test
