// Cost of a frame drawn with SDL's software renderer into a 1280x720 picture, over every
// level of the build, the menus, popups, the loading-to-menu transition, the results
// screen and a whole scripted session, each as a ratio to the floor: one full-screen
// opaque copy through the same renderer, timed in the same run just before it.
// Counters: ratio (the frames' mean over the floor), worst_ratio (the slowest frame's, and
// worst_frame its number), and the same for the frames run without drawing (undrawn_*):
// what loading and the game's own work take, the part of a frame that is not drawing.
// Shots marked "paced" wait out the rest of each 1/60 s as the game's frame loop does, so
// what the renderer does ahead between frames (decoding pictures) has the time it has in
// the game; only each frame's own work is timed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "game/app/game_session.hpp"

namespace vh {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Microseconds of one full-screen opaque copy, the best of a few.
double FloorMicroseconds() {
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SdlRenderer::kTargetFormat);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(picture);
    SDL_Texture* full = SDL_CreateTexture(software, SdlRenderer::kTargetFormat,
                                          SDL_TEXTUREACCESS_STATIC, 1280, 720);
    SDL_SetTextureBlendMode(full, SDL_BLENDMODE_NONE);
    double best = 1e30;
    for (int i = 0; i < 30; ++i) {
        auto start = Clock::now();
        SDL_RenderCopy(software, full, nullptr, nullptr);
        best =
            std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    SDL_DestroyTexture(full);
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(picture);
    return best;
}

struct Shot {
    std::string name;
    std::string scene;   // "" = from the start, no level
    std::string input;   // JSON list of input events
    int from;            // first frame timed
    int to;              // last frame timed
    bool paced = false;  // frames start 1/60 s apart
};

const char* const kPause =
    R"({"frame": 620, "click": "LevelManager/GameplayUI/Gameplay/PauseButton"})";
const char* const kWinningThrow =
    R"({"frame": 620, "drag": [[-0.75, -0.113], [-1.5, -0.225], [-2.25, -0.338], [-3, -0.45],
        [-3, -0.45], [-3, -0.45], [-3, -0.45], [-3, -0.45], [-3, -0.45], [-3, -0.45]]})";

std::vector<Shot> Shots() {
    std::vector<Shot> shots = {
        {"loading screen", "", "[]", 15, 40},
        {"loading to menu", "", "[]", 100, 170},
        {"main menu", "", "[]", 280, 300},
        {"shop", "", R"([{"frame": 250, "click": "MainMenuManager/MainMenuUI/Menu/ShopButton"}])",
         280, 300},
        {"level selection", "",
         R"([{"frame": 250, "click": "MainMenuManager/MainMenuUI/Menu/Play"}])", 280, 300},
        {"options popup", "",
         R"([{"frame": 250, "click": "MainMenuManager/MainMenuUI/Menu/Options"}])", 280, 300},
        {"pause over Level_1", "Level_1", std::string("[") + kPause + "]", 640, 660},
        {"options over Level_1", "Level_1",
         std::string("[") + kPause +
             R"(, {"frame": 640, "click": "LevelManager/GameplayUI/Pause/Panel/Options"}])",
         670, 690},
        {"results of Level_1", "Level_1", std::string("[") + kWinningThrow + "]", 780, 800},
        {"session: launch to results", "Level_1", std::string("[") + kWinningThrow + "]", 1, 800},
    };
    for (Shot paced : {shots[0], shots[1], shots.back()}) {
        paced.name += ", paced";
        paced.paced = true;
        shots.push_back(paced);
    }
    // The session's parts: loading, the menu and the transition into the level, its intro,
    // aiming with the tutorial, the throw and the hit, the level's end and the results.
    const std::pair<int, int> parts[] = {{1, 130},   {131, 300}, {301, 400},
                                         {401, 620}, {621, 700}, {701, 800}};
    for (auto [from, to] : parts)
        shots.push_back({"session, frames " + std::to_string(from) + "-" + std::to_string(to),
                         "Level_1", std::string("[") + kWinningThrow + "]", from, to});
    for (int level = 1; level <= 60; ++level) {
        std::string name = "Level_" + std::to_string(level);
        shots.push_back({name, name, "[]", 560, 580});
    }
    return shots;
}

struct Timing {
    double mean = 0, worst = 0;  // microseconds
    int worstFrame = 0;
};

// The frames of a shot from a fresh data folder, drawn in software or not drawn at all.
Timing Play(const Shot& shot, bool drawn) {
    const fs::path data = fs::temp_directory_path() / "vornhold-bench-render-sweep";
    fs::remove_all(data);
    fs::create_directories(data);
    std::ofstream(data / "input.json") << shot.input;
    RunOptions options;
    options.headless = true;
    options.assetsDir = VORNHOLD_ASSETS_DIR;
    options.dataDir = (data / "save").string();
    options.scene = shot.scene;
    options.inputFile = (data / "input.json").string();
    // A screenshot target makes the headless session draw every frame offscreen.
    if (drawn) options.screenshotFile = (data / "unused.png").string();
    GameSession session(options);
    Timing t;
    for (int frame = 1; frame <= shot.to; ++frame) {
        auto start = Clock::now();
        session.Step();
        double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        if (shot.paced && drawn)
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        if (frame < shot.from) continue;
        t.mean += us;
        if (us > t.worst) t.worst = us, t.worstFrame = frame;
    }
    t.mean /= shot.to - shot.from + 1;
    return t;
}

void BM_Frame(benchmark::State& state, const Shot& shot) {
    Log::SetEcho(false);
    for (auto _ : state) {
        const Timing undrawn = Play(shot, false);
        const double floor = FloorMicroseconds();
        const Timing drawn = Play(shot, true);
        state.SetIterationTime(drawn.mean / 1e6);
        state.counters["floor_us"] = floor;
        state.counters["ratio"] = drawn.mean / floor;
        state.counters["worst_ratio"] = drawn.worst / floor;
        state.counters["worst_frame"] = drawn.worstFrame;
        state.counters["undrawn_ratio"] = undrawn.mean / floor;
        state.counters["undrawn_worst"] = undrawn.worst / floor;
    }
}

// A level that is not in the build cannot be loaded; the sweep asks only for those that are.
bool InBuild(const std::string& scene) {
    if (scene.empty()) return true;
    std::ifstream build(fs::path(VORNHOLD_ASSETS_DIR) / "scenes" / "build.json");
    std::string text((std::istreambuf_iterator<char>(build)), {});
    return text.find('"' + scene + '"') != std::string::npos;
}

const bool kRegistered = [] {
    for (const Shot& shot : Shots()) {
        if (!InBuild(shot.scene)) continue;
        benchmark::RegisterBenchmark(shot.name.c_str(), BM_Frame, shot)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
}  // namespace vh
