/*
 * Runs animators in a small test world and checks states, clip values, blending, pausing and
 * logging. A test builds a root with two children, sets triggers or bools, advances whole frames
 * of 1/60 s or calls Step directly, and then compares state names, normalized times and the
 * targets' values. The frame that takes a trigger enters the state at time 0, so the expected
 * times count from the frame after it.
 */
#include "engine/anim/animator.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animation_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/test_world.hpp"

namespace vh {
namespace {

// Members are destroyed in reverse order, the system before the world, so the destructor takes the
// system out of the world while both still exist.
class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() { t.world.AddSystem(&system); }
    ~AnimatorTest() override { t.world.RemoveSystem(&system); }

    // Overwrites child and panel, so after several calls they belong to the latest root. The
    // controller is set before the first frame, and tests may call SetTrigger straight afterwards.
    Animator* Make(const std::string& controller) {
        GameObject* root = t.world.CreateObject("Root");
        child = t.world.CreateObject("Child", root);
        panel = t.world.CreateObject("Panel", root);
        auto* a = root->AddComponent<Animator>();
        a->controller = controller;
        return a;
    }

    // Counts matching lines, not occurrences: a line holding the text twice adds one.
    int CountLog(const std::string& text) const {
        int n = 0;
        for (const LogLine& line : Log::Lines()) n += line.text.find(text) != std::string::npos;
        return n;
    }

    test::TestWorld t{VORNHOLD_TEST_DATA "/anim"};
    AnimationSystem system{t.world};
    GameObject* child = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(AnimatorTest, TriggerFromAnyStatePlaysClipOnceThenExitTimeReturns) {
    Animator* a = Make("Popper");
    t.Frames(2);
    EXPECT_EQ(a->CurrentStateName(), "Idle");

    a->SetTrigger("Pop");
    t.Frames(1);
    EXPECT_EQ(a->CurrentStateName(), "Pop");
    EXPECT_FLOAT_EQ(a->CurrentNormalizedTime(), 0);
    // Had the trigger been kept, the state would restart from its any-state transition and the
    // time would not reach 30 / 60 = 0.5.
    t.Frames(30);
    EXPECT_EQ(a->CurrentStateName(), "Pop") << "the trigger was used once, not kept";
    EXPECT_NEAR(a->CurrentNormalizedTime(), 0.5f, 1e-4);
    t.Frames(31);  // the 1 s clip has played through
    EXPECT_EQ(a->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ClipTracksMoveScaleAndFadeTheirTargets) {
    Animator* a = Make("Popper");
    auto* sprite = child->AddComponent<SpriteRenderer>();
    auto* label = t.world.CreateObject("Label", child)->AddComponent<Text>();
    a->SetTrigger("Pop");
    t.Frames(31);  // entered on the first frame, then 30 frames = half of the clip

    Vec3 p = child->transform.localPosition;
    EXPECT_NEAR(p.x, 1, 1e-3);
    EXPECT_NEAR(p.y, 2, 1e-3);
    EXPECT_NEAR(child->transform.localScale.x, 2, 1e-3) << "smooth is symmetric at the middle";
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3);
    EXPECT_NEAR(label->color.a, 0.5f, 1e-3) << "a recursive fade reaches the children";

    t.Frames(15);  // three quarters: smooth is ahead of linear there
    // A straight ramp that passes 2 at the half would stand at 1 + 2 * 0.75 = 2.5 here.
    EXPECT_GT(child->transform.localScale.x, 1 + 2 * 0.75f);
    t.Frames(60);  // the clip ended: its last values stay
    EXPECT_NEAR(child->transform.localPosition.x, 2, 1e-4);
    EXPECT_NEAR(sprite->color.a, 0, 1e-4);
}

TEST_F(AnimatorTest, AStateLeftAtItsExitTimeLandsOnItsLastKeys) {
    // 0.61 s is no whole number of frames: the frame that leaves the state is past its end.
    Animator* a = Make("Settle");
    a->SetTrigger("Pulse");
    t.Frames(2);
    ASSERT_EQ(a->CurrentStateName(), "Pulse");
    // 0.61 s is 36.6 frames, so the state is left on a frame that overshoots the end. The bound of
    // 60 stops the loop if it is never left.
    for (int frame = 0; frame < 60 && a->CurrentStateName() == "Pulse"; ++frame) t.Frames(1);
    ASSERT_EQ(a->CurrentStateName(), "Idle");
    // Compared without tolerance: the last keys must be applied exactly, not a value sampled just
    // before the end.
    EXPECT_EQ(child->transform.localScale, (Vec2{1, 1}));
    EXPECT_EQ(child->transform.localRotation, 0);
}

TEST_F(AnimatorTest, InterfaceElementsMoveByTheirRectangleAndImagesFade) {
    Animator* a = Make("Popper");
    auto* rect = child->AddComponent<RectTransform>();
    auto* image = child->AddComponent<Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    a->SetTrigger("Pop");
    t.Frames(31);
    // With a RectTransform present, the same clip values arrive in anchoredPosition.
    EXPECT_NEAR(rect->anchoredPosition.x, 1, 1e-3);
    EXPECT_NEAR(rect->anchoredPosition.y, 2, 1e-3);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(image->color.g, 0.4f) << "only alpha changes";
}

TEST_F(AnimatorTest, BoolTransitionsToggleObjectsOnTheirOwnLayer) {
    Animator* a = Make("Popper");
    // One frame lets the second layer enter its first state, which switches the panel off.
    t.Frames(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(a->CurrentStateName(1), "Hidden");

    a->SetBool("Open", true);
    EXPECT_TRUE(a->GetBool("Open"));
    t.Frames(1);
    EXPECT_EQ(a->CurrentStateName(1), "Shown");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(a->CurrentStateName(0), "Idle") << "layers run independently";

    a->SetBool("Open", false);
    t.Frames(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(a->CurrentStateName(5), "") << "no such layer";
    EXPECT_EQ(a->CurrentNormalizedTime(5), 0);
}

TEST_F(AnimatorTest, ExitTimeWaitsForOnePlayOrForTheGivenNumberOfLoops) {
    struct Case {
        int layer;
        int framesStillPlaying;  // at least this long in "Play"
        int framesSwitched;      // in "After" by then
    };
    // Half-second clip: once through = 30 frames, two loops = 60 frames.
    for (Case c : {Case{0, 29, 31}, Case{1, 59, 61}}) {
        SCOPED_TRACE(c.layer);
        Animator* a = Make("ExitTimes");
        t.Frames(c.framesStillPlaying);
        EXPECT_EQ(a->CurrentStateName(c.layer), "Play");
        if (c.layer == 1) {
            // After 59 frames of a 30-frame clip the time is close to 2; wrapped at each loop, it
            // would stay below 1.
            EXPECT_GT(a->CurrentNormalizedTime(1), 1.5f) << "looping keeps counting";
        }
        t.Frames(c.framesSwitched - c.framesStillPlaying);
        EXPECT_EQ(a->CurrentStateName(c.layer), "After");
    }
}

TEST_F(AnimatorTest, NormalizedTimeOfAFinishedNonLoopingStateGoesPastOne) {
    Animator* a = Make("ExitTimes");
    a->Step(0.75f);  // the "Once" layer's transition needs a step after the end
    EXPECT_EQ(a->CurrentStateName(0), "After");
    // 0.75 s over a half-second clip is 1.5 plays, with no clamp at 1.
    EXPECT_NEAR(a->CurrentNormalizedTime(1), 1.5f, 1e-5);
}

TEST_F(AnimatorTest, CrossFadeBlendsAndKeepsTheOldStateCurrentUntilItEnds) {
    Animator* a = Make("Fader");
    GameObject& o = a->gameObject();
    a->SetTrigger("Go");
    // This step only takes the trigger. The fade's 0.5 s start after it, so 0.25 s later x is half
    // of 10; counting the 0.01 s too would give 5.2, outside the tolerance.
    a->Step(0.01f);
    a->Step(0.25f);
    EXPECT_EQ(a->CurrentStateName(), "A");
    EXPECT_NEAR(o.transform.localPosition.x, 5, 1e-3);
    a->Step(0.25f);
    EXPECT_EQ(a->CurrentStateName(), "B");
    EXPECT_NEAR(o.transform.localPosition.x, 10, 1e-4);
}

TEST_F(AnimatorTest, StandsStillWhilePausedOrDisabledUnlessItRunsOnRealTime) {
    Animator* normal = Make("Popper");
    Animator* unscaled = Make("Popper");
    unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    Animator* disabled = Make("Popper");
    for (Animator* a : {normal, unscaled, disabled}) a->SetTrigger("Pop");
    t.Frames(10);
    disabled->SetEnabled(false);
    float frozen = disabled->CurrentNormalizedTime();
    t.world.time.timeScale = 0;
    // One frame to enter and nine to play make 9 / 60 = 0.15. The unscaled animator then gains 20
    // / 60 and stands near 0.483, still inside the clip.
    float before = normal->CurrentNormalizedTime();
    t.Frames(20);
    EXPECT_FLOAT_EQ(normal->CurrentNormalizedTime(), before);
    EXPECT_FLOAT_EQ(disabled->CurrentNormalizedTime(), frozen);
    EXPECT_NEAR(unscaled->CurrentNormalizedTime(), before + 20 / 60.f, 1e-4);

    normal->SetTrigger("Pop");  // waits for the game to go on
    t.Frames(5);
    // Taking the trigger during the pause would re-enter the state and reset its time to 0.
    EXPECT_FLOAT_EQ(normal->CurrentNormalizedTime(), before);
}

TEST_F(AnimatorTest, MissingOrBrokenControllerLogsOnceAndDoesNothing) {
    for (std::string name : {"NoSuchController", "Broken"}) {
        SCOPED_TRACE(name);
        // Clearing in each round makes the count below belong to one name. The check after the
        // loop therefore sees the log of the last round, so "Broken" must stay last.
        Log::Clear();
        Animator* a = Make(name);
        a->SetTrigger("Pop");
        a->SetBool("Open", true);
        t.Frames(3);
        EXPECT_FALSE(a->HasController());
        EXPECT_FALSE(a->GetBool("Open"));
        EXPECT_EQ(a->CurrentStateName(), "");
        EXPECT_EQ(a->CurrentNormalizedTime(), 0);
        EXPECT_EQ(CountLog("cannot use controller '" + name + "'"), 1);
    }
    EXPECT_TRUE(t.LogContains("anims/Broken.json: broken JSON"));
}

TEST_F(AnimatorTest, UnknownParameterWarnsOnceAndChangesNothing) {
    Animator* a = Make("Popper");
    a->SetTrigger("Nope");
    a->SetTrigger("Nope");
    t.Frames(1);
    EXPECT_EQ(a->CurrentStateName(), "Idle");
    EXPECT_EQ(CountLog("has no parameter 'Nope'"), 1);
}

}  // namespace
}  // namespace vh
