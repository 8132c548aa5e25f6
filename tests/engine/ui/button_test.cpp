/*
 * Clicks the buttons of a loaded scene, both directly and through simulated pointer input, and
 * checks which handlers ran. Scene handlers and listeners added in code append to one list, so its
 * contents show the order as well as the number of calls. The pointer tests change the input first
 * and then step a frame, which is when the event system acts on it.
 */
#include "engine/ui/button.hpp"

#include <gtest/gtest.h>

#include "engine/scene/scene_manager.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_actions.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// The "Buttons" fixture on a 1920x1080 screen (one canvas unit per pixel): a dark
// backdrop, a "Pause" button in the middle on top of it and an "Unknown" one to the right.
class ButtonTest : public ::testing::Test {
  protected:
    ButtonTest() : t(std::string(VORNHOLD_TEST_DATA) + "/ui") {
        // Leaves one "target:argument" entry per call, such as "Controller:pause", with a dash in
        // place of a missing target.
        UiActions::Register("Test.Record", [this](GameObject* target, const std::string& arg) {
            calls.push_back((target ? target->name : "-") + ":" + arg);
        });
        t.world.input.screenWidth = 1920;
        t.world.input.screenHeight = 1080;
        t.world.scenes().LoadScene("Buttons");
        t.world.scenes().ProcessOperations();
        pause = t.world.Find("Canvas/Pause")->GetComponent<Button>();
    }
    // Press and release each get a frame of their own here, unlike in OneFrameTapStillClicks.
    void Tap(Vec2 at) {
        t.world.input.PointerDown(at);
        t.Frames(1);
        t.world.input.PointerUp(at);
        t.Frames(1);
    }
    TestWorld t;
    std::vector<std::string> calls;
    Button* pause = nullptr;
};

TEST_F(ButtonTest, SceneHandlersRunInOrderThenCodeListeners) {
    pause->AddListener([this] { calls.push_back("code"); });
    pause->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"Controller:pause", "Pause:again", "code"}));
}

TEST_F(ButtonTest, RemoveAllListenersKeepsTheSceneHandlers) {
    pause->AddListener([this] { calls.push_back("code"); });
    pause->RemoveAllListeners();
    pause->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"Controller:pause", "Pause:again"}));
}

TEST_F(ButtonTest, InactiveOrNonInteractableButtonsDoNothing) {
    pause->interactable = false;
    pause->Click();
    // Made interactable again so that only the inactive object can stop the second click.
    pause->interactable = true;
    pause->gameObject().SetActive(false);
    pause->Click();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ButtonTest, UnknownHandlerNameLogsAndTheClickDoesNothingElse) {
    t.world.Find("Canvas/Unknown")->GetComponent<Button>()->Click();
    EXPECT_TRUE(t.LogContains("Button handler Test.NoSuchHandler is not known"));
}

TEST_F(ButtonTest, TapOnTheLabelClicksTheButtonUnderIt) {
    Tap({960, 540});
    // One click runs the two scene handlers, so two entries mean exactly one click.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(pause->IsHeld());
}

TEST_F(ButtonTest, PointerRouting) {
    struct Case {
        const char* what;
        Vec2 press, release;
        // Expected entries in calls, two for a completed click.
        size_t clicks;
        bool overUi;
    } cases[] = {
        {"tap on the button", {960, 540}, {960, 540}, 2, true},
        {"release off the button", {960, 540}, {960, 720}, 0, true},
        {"tap on the backdrop beside it", {1120, 540}, {1120, 540}, 0, true},
        {"tap on the world", {100, 100}, {100, 100}, 0, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        t.world.input.PointerDown(c.press);
        t.Frames(1);
        // Asked while the pointer is still down. The backdrop counts as UI although it runs no
        // handler, while (100, 100) lies outside it and belongs to the world.
        EXPECT_EQ(EventSystem::IsPointerOverUi(), c.overUi) << c.what;
        t.world.input.PointerUp(c.release);
        t.Frames(1);
        EXPECT_EQ(calls.size(), c.clicks) << c.what;
    }
}

TEST_F(ButtonTest, HeldButtonLooksPressedUntilRelease) {
    t.world.input.PointerDown({960, 540});
    t.Frames(1);
    EXPECT_TRUE(pause->IsHeld());
    t.world.input.PointerUp({960, 540});
    t.Frames(1);
    EXPECT_FALSE(pause->IsHeld());
}

TEST_F(ButtonTest, OneFrameTapStillClicks) {
    t.world.input.PointerDown({960, 540});
    // No frame runs since the press, so comparing the held state from frame to frame would miss
    // this tap.
    t.world.input.PointerUp({960, 540});
    t.Frames(1);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace vh::test
