#include "game/gameplay/tutorial.hpp"

#include <gtest/gtest.h>

#include "tests/game/camera/presentation_fixture.hpp"

namespace vh::test {
namespace {

// The fixture's spear stands at x -8 and aims up to 3 units right of itself.
class TutorialTest : public PresentationTest {
  protected:
    void SetUp() override { OpenLevel(); }
    Tutorial& tutorial() { return *t.world.Find("Tutorial")->GetComponent<Tutorial>(); }
    GameObject& line() { return *level()->scoreUI->Find("TutorialLine"); }
    GameObject& text() { return *level()->scoreUI->Find("TutorialText"); }
    float LineScreenXWanted() { return camera().WorldToScreen(Vec3{-5, 0, 0}).x; }
};

TEST_F(TutorialTest, KeepsTheLineOverTheEdgeOfTheAimingBandAsTheCameraMoves) {
    EXPECT_FALSE(tutorial().setupDone);
    EXPECT_EQ(line().transform.Position(), (Vec3{0, 300, 0}));
    t.Frames(1);
    ASSERT_TRUE(tutorial().setupDone);
    EXPECT_FLOAT_EQ(tutorial().xPos, -5);
    for (int frame = 0; frame < 200; frame += 20) {
        t.Frames(20);  // the intro pans the camera home
        EXPECT_NEAR(line().transform.Position().x, LineScreenXWanted(), 0.01f) << frame;
        EXPECT_FLOAT_EQ(line().transform.Position().y, 300);
    }
    EXPECT_EQ(text().transform.Position(), (Vec3{400, 200, 0}));
}

TEST_F(TutorialTest, HidesWhileASpearIsOnItsWay) {
    t.Frames(2);
    EXPECT_TRUE(line().activeSelf());
    thrower().shot = true;
    t.Frames(1);
    EXPECT_FALSE(line().activeSelf());
    EXPECT_FALSE(text().activeSelf());
    thrower().shot = false;
    t.Frames(1);
    EXPECT_TRUE(line().activeSelf());
    EXPECT_TRUE(text().activeSelf());
}

}  // namespace
}  // namespace vh::test
