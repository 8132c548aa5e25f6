// Time from start to the first drawn frame of the launch scene: the game session is
// made (settings, scene library, launch scene), steps one frame and draws it with the
// software renderer into a 1280x720 picture.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/ui/canvas_painter.hpp"
#include "game/app/game_session.hpp"

namespace vh {
namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
    Log::SetEcho(false);
    auto data = std::filesystem::temp_directory_path() / "vornhold-bench-startup";
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SdlRenderer::kTargetFormat);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(picture);
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
        RunOptions options;
        options.headless = true;
        options.assetsDir = VORNHOLD_ASSETS_DIR;
        options.dataDir = data.string();
        GameSession session(options);
        session.Step();
        SdlRenderer renderer(software);
        renderer.AddPainter(&PaintCanvases);
        renderer.RenderWorld(session.world());
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(picture);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vh
