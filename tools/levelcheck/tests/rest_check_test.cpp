/*
 * Runs the rest check on fixture levels and compares the changes it reports before a spear is
 * thrown. A second test makes sure the check leaves the caller's session and watch as they were.
 */
#include "tools/levelcheck/rest_check.hpp"

#include <gmock/gmock.h>

#include "tools/levelcheck/tests/fixture_level.hpp"

namespace vh::test {
namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Matcher;

struct RestCase {
    const char* scene;
    Matcher<const std::vector<std::string>&> changes;
};

TEST(RestCheckTest, ReportsWhatChangesBeforeTheFirstThrow) {
    const RestCase cases[] = {
        {"Level_10", IsEmpty()},
        // The helmet goes a second after the touch, when the intro is nearly over.
        {"Level_11", ElementsAre(HasSubstr("Goblin: armor touched something"))},
        {"Level_12", ElementsAre(HasSubstr("Goblin: moved"))},
    };
    for (const RestCase& c : cases) {
        FixtureLevel level(c.scene);
        RestReport report = CheckRest(level.session, *level.watch);
        EXPECT_THAT(report.changes, c.changes) << c.scene;
        // The flag and the list have to agree: ok means that no change was reported.
        EXPECT_EQ(report.ok, report.changes.empty()) << c.scene;
        // The intro: a second's wait, then the pan home.
        EXPECT_GT(report.introSeconds, 1) << c.scene;
        EXPECT_LT(report.introSeconds, 3) << c.scene;
    }
}

TEST(RestCheckTest, LeavesTheSessionAsLoaded) {
    FixtureLevel level("Level_11");
    // The check plays through the intro, yet the caller's frame count must not move. Level_11 is
    // used because its armor does get touched during the check, so armorHit would show a change
    // that leaked into this session.
    const long long frame = level.session.frame();
    CheckRest(level.session, *level.watch);
    EXPECT_EQ(level.session.frame(), frame);
    EXPECT_FALSE(level.watch->Capture().enemies[0].armorHit);
}

}  // namespace
}  // namespace vh::test
