/*
 * Runs the framing check on four fixture levels and compares, screen by screen, the enemies it
 * lists as out of view. Each level is loaded in a session of its own, so one case cannot disturb
 * the next.
 */
#include "tools/levelcheck/framing_check.hpp"

#include <gmock/gmock.h>

#include "tools/levelcheck/tests/fixture_level.hpp"

namespace vh::test {
namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Matcher;

using Out = Matcher<const std::vector<std::string>&>;

// The three matchers are compared with report.screens by position, so they have to keep the order
// in which CheckedScreens() lists the shapes.
struct FramingCase {
    const char* scene;
    Out wide, tall, square;  // 16:9, 19.5:9, 4:3
};

TEST(FramingCheckTest, EveryEnemyInTheHomeViewOrWithinTheSwipe) {
    const Out none = IsEmpty();
    const FramingCase cases[] = {
        {"Level_10", none, none, none},
        // No swipe on level 1: the goblin at 11 is past the home view's right edge (9.78)
        // except on the wider screen, whose view reaches 13.67.
        {"Level_1", ElementsAre(HasSubstr("no swipe")), none, ElementsAre(HasSubstr("no swipe"))},
        {"Level_14", ElementsAre(HasSubstr("Far")), ElementsAre(HasSubstr("Far")),
         ElementsAre(HasSubstr("Far"))},
        // The platform carries its rider to x 40.
        {"Level_18", ElementsAre(HasSubstr("Rider")), ElementsAre(HasSubstr("Rider")),
         ElementsAre(HasSubstr("Rider"))},
    };
    for (const FramingCase& c : cases) {
        FixtureLevel level(c.scene);
        FramingReport report = CheckFraming(level.session, c.scene, CheckedScreens());
        // A wrong count stops the test here, since the lines below index screens 0 to 2.
        ASSERT_EQ(report.screens.size(), 3u);
        EXPECT_THAT(report.screens[0].outOfView, c.wide) << c.scene;
        EXPECT_THAT(report.screens[1].outOfView, c.tall) << c.scene;
        EXPECT_THAT(report.screens[2].outOfView, c.square) << c.scene;
        // The report is ok just when all its screens are: Level_1 passes on the tall screen alone
        // and so fails as a whole.
        bool all = true;
        for (const ShapeFraming& s : report.screens) {
            EXPECT_EQ(s.ok, s.outOfView.empty());
            all = all && s.ok;
        }
        EXPECT_EQ(report.ok, all);
    }
}

}  // namespace
}  // namespace vh::test
