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

// Shown only while the player may aim: hidden through the intro, a throw and the pause.
TEST_F(TutorialTest, ShowsOnlyWhileThePlayerMayAim) {
    t.Frames(2);
    EXPECT_FALSE(line().activeSelf()) << "during the intro";
    PlayIntro();
    const struct {
        const char* moment;
        bool shot, paused, shown;
    } cases[] = {
        {"ready to aim", false, false, true}, {"a spear on its way", true, false, false},
        {"next try", false, false, true},     {"paused", false, true, false},
        {"resumed", false, false, true},
    };
    for (const auto& c : cases) {
        thrower().shot = c.shot;
        gm().paused = c.paused;
        t.Frames(1);
        EXPECT_EQ(line().activeSelf(), c.shown) << c.moment;
        EXPECT_EQ(text().activeSelf(), c.shown) << c.moment;
    }
}

}  // namespace
}  // namespace vh::test
