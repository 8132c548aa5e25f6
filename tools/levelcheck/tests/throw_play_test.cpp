#include "tools/levelcheck/throw_play.hpp"

#include <gtest/gtest.h>

#include "tools/levelcheck/tests/fixture_level.hpp"

namespace vh::test {
namespace {

// A level whose intro zooms in from a wider view: a throw waits until the view is still,
// so the same drag made later lands on the same spot.
TEST(ThrowPlayTest, AThrowWaitsForTheIntroZoomAndPlaysBackAlikeLater) {
    const Throw lob{{-2.5f, -1.0f}, 0};
    FixtureLevel first("Level_20");
    ASSERT_TRUE(WaitUntilReady(first.session));
    const ThrowResult atOnce = PlayThrow(first.session, lob);
    ASSERT_TRUE(atOnce.rested) << atOnce.lost;

    FixtureLevel second("Level_20");
    ASSERT_TRUE(WaitUntilReady(second.session));
    const ThrowResult later = PlayThrow(second.session, {lob.offset, 120});
    ASSERT_TRUE(later.rested) << later.lost;
    EXPECT_NEAR(atOnce.end.x, later.end.x, 0.05);
    EXPECT_NEAR(atOnce.end.y, later.end.y, 0.05);
}

}  // namespace
}  // namespace vh::test
