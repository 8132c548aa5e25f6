/*
 * Checks how a frame rate is rounded and when the counter's label changes. The label tests step
 * frames of a chosen length and read the text back from the scene.
 */
#include "game/ui/fps_counter.hpp"

#include <gtest/gtest.h>

#include "engine/scene/world.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// 59.5 goes up to 60 but 58.5 goes down to 58; rounding halves up would give 59 for the latter.
TEST(FpsCounter, RoundsHalvesToTheEvenNeighbour) {
    const struct {
        float rate;
        int shown;
    } cases[] = {{59.5f, 60}, {58.5f, 58}, {59.4f, 59}, {60.6f, 61}, {0.4f, 0}};
    for (const auto& c : cases) EXPECT_EQ(RoundFrameRate(c.rate), c.shown) << c.rate;
}

class FpsCounterTest : public ::testing::Test {
  protected:
    FpsCounterTest() : t(std::string(VORNHOLD_TEST_DATA) + "/presentation") {
        t.world.scenes().LoadScene("Grid");
        t.world.scenes().ProcessOperations();
    }
    std::string Label() { return t.world.Find("Counter/Label")->GetComponent<Text>()->text; }
    TestWorld t;
};

TEST_F(FpsCounterTest, ShowsTheRateOncePerGameSecond) {
    t.Frames(1);
    EXPECT_EQ(Label(), "FPS - 60");
    // 29 frames make about 0.97 s. Two more pass the full second with some room for float error in
    // the sum.
    for (int i = 0; i < 29; ++i) t.world.Frame(1 / 30.f);  // not yet a second later
    EXPECT_EQ(Label(), "FPS - 60");
    for (int i = 0; i < 2; ++i) t.world.Frame(1 / 30.f);
    EXPECT_EQ(Label(), "FPS - 30");
}

TEST_F(FpsCounterTest, KeepsItsValueWhilePaused) {
    t.Frames(1);
    t.world.time.timeScale = 0;
    // Six seconds of frames, but at scale 0 no game time passes.
    for (int i = 0; i < 120; ++i) t.world.Frame(1 / 20.f);
    EXPECT_EQ(Label(), "FPS - 60");
}

}  // namespace
}  // namespace vh::test
