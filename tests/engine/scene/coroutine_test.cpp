/*
 * Drives coroutines through a test world and compares the entries they append to a log with the
 * number of frames run. Make gives a started component with an empty log; a test then starts one
 * of its sequences, advances frames and reads the log or the world's count of running coroutines.
 * A frame is 1/60 s, so 30 frames make up a wait of half a second.
 */
#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace vh {
namespace {

struct Sequencer : Behaviour {
    std::vector<std::string> log;
    bool flag = false;

    Co Waits() {
        log.push_back("start");
        co_await WaitSeconds(0.5f);
        log.push_back("game");
        co_await WaitRealSeconds(0.5f);
        log.push_back("real");
    }
    Co Inner() {
        log.push_back("inner");
        co_await NextFrame();
        log.push_back("inner-done");
    }
    Co Outer() {
        co_await Inner();
        log.push_back("outer");
        // The predicate reads the member through this, so a test releases the wait just by setting
        // flag from outside.
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
    Co Forever() {
        // Has no end of its own: it runs until it is stopped by handle or its object is
        // deactivated or destroyed.
        for (;;) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
    Co EndOfFrames() {
        co_await EndOfFrame();
        log.push_back("eof1");
        co_await EndOfFrame();
        log.push_back("eof2");
    }
    bool logLateUpdate = false;
    void LateUpdate() override {
        if (logLateUpdate) log.push_back("late");
    }
};

class CoroutineTest : public ::testing::Test {
  protected:
    Sequencer* Make() {
        auto* s = t.world.CreateObject("S")->AddComponent<Sequencer>();
        t.Frames(1);  // started
        s->log.clear();
        return s;
    }
    test::TestWorld t;
};

TEST_F(CoroutineTest, RunsAtOnceToFirstWaitThenGameSecondsStandStillAtTimeScaleZero) {
    Sequencer* s = Make();
    s->StartCoroutine(s->Waits());
    EXPECT_EQ(s->log, std::vector<std::string>{"start"});
    t.world.time.timeScale = 0;
    // Two seconds of frames, four times the wait, add nothing while game time stands still.
    t.Frames(120);
    EXPECT_EQ(s->log.size(), 1u);
    t.world.time.timeScale = 1;
    t.Frames(30);
    ASSERT_EQ(s->log.size(), 2u);
    EXPECT_EQ(s->log[1], "game");
    t.world.time.timeScale = 0;  // real seconds go on while paused
    // 31/60 s is about 0.517 s, one frame more than the 0.5 s wait.
    t.Frames(31);
    EXPECT_EQ(s->log.back(), "real");
}

TEST_F(CoroutineTest, NestedSequenceRunsInlineAndConditionWaitResumesWhenTrue) {
    Sequencer* s = Make();
    s->StartCoroutine(s->Outer());
    EXPECT_EQ(s->log, std::vector<std::string>{"inner"});
    // Inner waits for one frame only; the others show that Outer then stays at its condition while
    // flag is false.
    t.Frames(3);
    EXPECT_EQ(s->log, (std::vector<std::string>{"inner", "inner-done", "outer"}));
    s->flag = true;
    t.Frames(1);
    EXPECT_EQ(s->log.back(), "flag");
    EXPECT_EQ(t.world.coroutines.Count(), 0u);
}

TEST_F(CoroutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    Sequencer* s = Make();
    s->logLateUpdate = true;
    s->StartCoroutine(s->EndOfFrames());
    t.Frames(2);
    EXPECT_EQ(s->log, (std::vector<std::string>{"late", "eof1", "late", "eof2"}));
}

TEST_F(CoroutineTest, StopByHandleDeactivationAndDestructionEndSequences) {
    Sequencer* s = Make();
    CoHandle h = s->StartCoroutine(s->Forever());
    t.Frames(2);
    s->StopCoroutine(h);
    EXPECT_FALSE(t.world.coroutines.IsRunning(h));
    size_t ticks = s->log.size();
    t.Frames(2);
    EXPECT_EQ(s->log.size(), ticks);

    s->StartCoroutine(s->Forever());
    s->gameObject().SetActive(false);
    EXPECT_EQ(t.world.coroutines.Count(), 0u);
    s->gameObject().SetActive(true);
    s->StartCoroutine(s->Forever());
    t.world.Destroy(&s->gameObject());
    // Destroy acts at the end of a frame, so one has to run before the count drops;
    // SetActive(false) above needed none.
    t.Frames(1);
    EXPECT_EQ(t.world.coroutines.Count(), 0u);
}

}  // namespace
}  // namespace vh
