#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace vh {
namespace {

struct ClockWaiter : Behaviour {
    std::vector<std::string> log;
    bool flag = false;
    Co Seconds() {
        co_await WaitSeconds(0.5f);
        log.push_back("game");
    }
    Co RealSeconds() {
        co_await WaitRealSeconds(0.5f);
        log.push_back("real");
    }
    Co Flag() {
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
};

// A replay puts the recorded clocks back into a world that has run for longer or shorter:
// what was waiting goes on as it would have, whether the clocks move back or ahead.
TEST(WorldClocks, PutBackTheyKeepWhatWaitsAndTheFrameCountAndTakeTheRest) {
    for (const double shift : {-100.0, +100.0}) {
        test::TestWorld t;
        auto* w = t.world.CreateObject("W")->AddComponent<ClockWaiter>();
        t.Frames(30);
        w->StartCoroutine(w->Seconds());
        w->StartCoroutine(w->RealSeconds());
        w->StartCoroutine(w->Flag());
        World::Clocks clocks = t.world.clocks();
        const long long frames = clocks.time.frameCount;
        clocks.time.time = std::max(0.0, clocks.time.time + shift);
        clocks.time.realtime = std::max(0.0, clocks.time.realtime + shift);
        clocks.time.frameCount = 3;
        clocks.physicsAccumulator = 0.0125;
        t.world.SetClocks(clocks);
        EXPECT_EQ(t.world.time.frameCount, frames) << shift;
        EXPECT_EQ(t.world.clocks().physicsAccumulator, 0.0125) << shift;
        EXPECT_EQ(t.world.time.time, clocks.time.time) << shift;

        w->flag = true;
        t.Frames(1);
        EXPECT_EQ(w->log, std::vector<std::string>{"flag"}) << shift;
        t.Frames(35);
        EXPECT_EQ(w->log, (std::vector<std::string>{"flag", "game", "real"})) << shift;
    }
}

}  // namespace
}  // namespace vh
