// The frame's fixed order, pinned where it is easy to get wrong: an object made in the
// middle of a frame, and where sequences waiting for the next frame resume.
#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace vh {
namespace {

std::vector<std::string> g_calls;

// Each call as "f<frame> <object>.<hook>".
struct Stamped : Behaviour {
    void Note(const char* hook) {
        g_calls.push_back("f" + std::to_string(world().time.frameCount) + " " + gameObject().name +
                          "." + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

// Makes "B" in its Update of frame 2.
struct Maker : Stamped {
    void Update() override {
        Stamped::Update();
        if (world().time.frameCount != 2) return;
        world().CreateObject("B")->AddComponent<Stamped>();
    }
};

class FrameOrderTest : public ::testing::Test {
  protected:
    FrameOrderTest() {
        g_calls.clear();
        t.world.time.fixedDeltaTime = 1.0f / 60.0f;  // one physics step per frame
    }
    test::TestWorld t;
};

TEST_F(FrameOrderTest, AnObjectMadeMidFrameWakesAtOnceAndStartsBeforeItsFirstUpdateNextFrame) {
    t.world.CreateObject("A")->AddComponent<Maker>();
    t.Frames(1);
    g_calls.clear();
    t.Frames(3);
    const std::vector<std::string> expected = {
        "f2 A.FixedUpdate",
        "f2 A.Update",
        "f2 B.Awake",
        "f2 B.OnEnable",
        "f2 A.LateUpdate",
        // Physics steps come first in a frame: B is not started yet for this one.
        "f3 A.FixedUpdate",
        "f3 B.Start",
        "f3 A.Update",
        "f3 B.Update",
        "f3 A.LateUpdate",
        "f3 B.LateUpdate",
        "f4 A.FixedUpdate",
        "f4 B.FixedUpdate",
        "f4 A.Update",
        "f4 B.Update",
        "f4 A.LateUpdate",
        "f4 B.LateUpdate",
    };
    EXPECT_EQ(g_calls, expected);
}

struct Waiter : Stamped {
    Co Ticks() {
        for (;;) {
            co_await NextFrame();
            Note("NextFrame");
        }
    }
    void Start() override { StartCoroutine(Ticks()); }
};

TEST_F(FrameOrderTest, NextFrameWaitsResumeBetweenUpdateAndLateUpdate) {
    t.world.CreateObject("W")->AddComponent<Waiter>();
    t.Frames(1);
    g_calls.clear();
    t.Frames(2);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"f2 W.FixedUpdate", "f2 W.Update", "f2 W.NextFrame",
                                        "f2 W.LateUpdate", "f3 W.FixedUpdate", "f3 W.Update",
                                        "f3 W.NextFrame", "f3 W.LateUpdate"}));
}

}  // namespace
}  // namespace vh
