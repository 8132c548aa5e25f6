// Cost of one frame of the busiest level (the boss level: backdrop layers, the boss on its
// platform, the thrower, the interface) as the game runs it headless, once with the null
// renderer and once drawing with SDL's software renderer into a 1280x720 picture. The
// difference is what drawing the frame costs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "game/app/game_session.hpp"

namespace vh {
namespace {

void BM_BossLevelFrame(benchmark::State& state) {
    Log::SetEcho(false);
    auto data = std::filesystem::temp_directory_path() / "vornhold-bench-render-level";
    std::filesystem::remove_all(data);
    RunOptions options;
    options.headless = true;
    options.assetsDir = VORNHOLD_ASSETS_DIR;
    options.dataDir = data.string();
    options.scene = "Level_30";
    // A screenshot target makes the headless session draw every frame offscreen.
    if (state.range(0)) options.screenshotFile = (data / "unused.png").string();
    GameSession session(options);
    for (int i = 0; i < 600; ++i) session.Step();  // past loading and the camera's intro
    for (auto _ : state) session.Step();
    state.SetLabel(state.range(0) ? "software renderer" : "null renderer");
}
BENCHMARK(BM_BossLevelFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh
