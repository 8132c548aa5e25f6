// What the level checker spends on one level: loading it again from its parsed scene, the
// intro up to the first throw, and one throw played in a copy of the process until its
// spear rests (the unit of the catch check and of the solution search), and a copy alone.
#include <benchmark/benchmark.h>

#include "engine/core/log.hpp"
#include "game/level/level_manager.hpp"
#include "tools/levelcheck/level_session.hpp"
#include "tools/levelcheck/process_copies.hpp"
#include "tools/levelcheck/throw_play.hpp"

namespace vh {
namespace {

void BM_LevelLoadFromParsedScene(benchmark::State& state) {
    Log::SetEcho(false);
    LevelSession session(VORNHOLD_ASSETS_DIR);
    session.Load("Level_2");  // parsed here, once
    for (auto _ : state) benchmark::DoNotOptimize(session.Load("Level_2"));
}
BENCHMARK(BM_LevelLoadFromParsedScene)->Unit(benchmark::kMillisecond);

void BM_IntroUpToTheFirstThrow(benchmark::State& state) {
    Log::SetEcho(false);
    LevelSession session(VORNHOLD_ASSETS_DIR);
    for (auto _ : state) {
        session.Load("Level_2");
        benchmark::DoNotOptimize(WaitUntilReady(session));
    }
}
BENCHMARK(BM_IntroUpToTheFirstThrow)->Unit(benchmark::kMillisecond);

void BM_ThrowInACopyUntilItRests(benchmark::State& state) {
    Log::SetEcho(false);
    LevelSession session(VORNHOLD_ASSETS_DIR);
    session.Load("Level_2");
    WaitUntilReady(session);
    // A lob over the plank into the goblin: about a second of flight.
    const Throw lob{{-2.7f, -0.8f}, 0};
    for (auto _ : state) {
        CopyResult r = RunInCopy([&] { return PlayThrow(session, lob).rested ? "1" : "0"; }, 60);
        if (r.output != "1") state.SkipWithError("the spear did not rest");
    }
}
BENCHMARK(BM_ThrowInACopyUntilItRests)->Unit(benchmark::kMillisecond);

// What every throw's copy costs before it plays a frame: fork, exit and the answer's pipe.
void BM_CopyThatDoesNothing(benchmark::State& state) {
    Log::SetEcho(false);
    LevelSession session(VORNHOLD_ASSETS_DIR);
    session.Load("Level_28");
    WaitUntilReady(session);
    for (auto _ : state) RunInCopy([&] { return std::string("1"); }, 60);
}
BENCHMARK(BM_CopyThatDoesNothing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh
