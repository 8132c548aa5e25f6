#include "game/app/game_session.hpp"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/anim/animation_system.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/file_request.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/layers.hpp"
#include "engine/storage/preferences.hpp"
#include "game/app/input_actions.hpp"
#include "game/app/service_input_actions.hpp"
#include "game/app/state_dump.hpp"
#include "game/app/window_actions.hpp"
#include "game/core/component_list.hpp"
#include "game/core/game_config.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/services/desktop_services.hpp"

namespace vh {
namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;

// A headless run reads a clock that stands still, so that runs repeat exactly: at noon
// of 1 January 2025 unless --clock pins it elsewhere or shifts it from there.
Clock::Setting RunClock(const RunOptions& options) {
    Clock::Setting clock = options.clock.value_or(Clock::Setting{});
    if (options.headless && !clock.pinned)
        clock = {true, *Clock::TicksOf(2025, 1, 1, 12, 0, 0) + clock.ticks};
    return clock;
}
}  // namespace

std::string DefaultDataFolder() {
    char* path = SDL_GetPrefPath("Vornhold", "Vornhold");
    std::string folder = path ? path : "vornhold-data";
    SDL_free(path);
    return folder;
}

std::string DefaultAssetsFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = std::string(base ? base : "./") + "assets";
    SDL_free(base);
    return folder;
}

GameSession::GameSession(RunOptions options) : options_(std::move(options)) {
    Assets::SetRoot(options_.assetsDir.empty() ? DefaultAssetsFolder() : options_.assetsDir);
    std::filesystem::path data = options_.dataDir.empty() ? DefaultDataFolder() : options_.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (ec) Log::Warning("Data folder " + data.string() + " cannot be created: " + ec.message());
    DataFolder::SetRoot(data);
    prefs_ = std::make_unique<PreferenceStore>(data / "preferences.db");
    Preferences::Use(prefs_.get());
    journal_ = std::make_unique<SaveJournal>(*prefs_, data);
    if (journal_->ready())
        SaveJournal::Use(journal_.get());
    else
        journal_.reset();
    Clock::Use(RunClock(options_));
    notifications_ = std::make_unique<DesktopNotifications>(prefs_->file());
    Notifications::Use(notifications_.get());

    RegisterAllComponents();
    GameConfig config = GameConfig::Load();
    for (int i = 0; i < Layers::kCount; ++i)
        if (!config.layers[i].empty()) Layers::SetName(i, config.layers[i]);
    GameConfig::SetCurrent(config);

    world_ = std::make_unique<World>();
    world_->MakeCurrent();
    world_->time.fixedDeltaTime = config.fixedStep;
    library_.MakeCurrent();
    world_->scenes().SetSource(&library_);
    world_->scenes().SetDeterministic(options_.headless);
    FileRequest::SetDeterministic(options_.headless);
    if (options_.headless) Random::Seed(1);

    InstallSystems();
    frontEnd_ = CreateFrontEnd(
        *world_, {.headless = options_.headless,
                  .offscreen = options_.headless && !options_.screenshotFile.empty()});
    services_ = std::make_unique<DesktopServices>(
        data, [this](const std::string& file) { return frontEnd_->SaveScreenshot(file); });
    if (!options_.inputFile.empty()) {
        std::string error;
        if (auto script = InputScript::FromFile(options_.inputFile, error))
            script_ = std::move(*script);
        else
            Log::Warning(error + "; no input is played");
    }
    RegisterInputActions(script_);
    RegisterWindowActions(script_, *frontEnd_, *world_);
    RegisterServiceInputActions(script_, *services_);

    // The launch scene is there before the first frame.
    world_->scenes().LoadScene("LaunchScene");
    world_->scenes().ProcessOperations();
}

void GameSession::InstallSystems() {
    auto physics = PhysicsWorld::Install(*world_);
    physics->SetGravity(GameConfig::Current().gravity);
    systems_.push_back(std::move(physics));
    systems_.push_back(std::make_unique<AnimationSystem>(*world_));
    systems_.push_back(std::make_unique<ParticleSystem>(*world_));
    systems_.push_back(std::make_unique<AudioSystem>(*world_, !options_.headless));
    for (size_t i = 1; i < systems_.size(); ++i) world_->AddSystem(systems_[i].get());
}

GameSession::~GameSession() {
    // Scenes go first, while every system can still see its objects leave.
    world_->Clear();
    for (auto& system : systems_) world_->RemoveSystem(system.get());
    systems_.clear();
    world_.reset();
    Notifications::Use(nullptr);
    services_.reset();
    // Everything saved is in the data folder before the game ends.
    if (journal_) journal_->Finish();
    SaveJournal::Use(nullptr);
    journal_.reset();
    Preferences::Use(nullptr);
    DataFolder::SetRoot({});
}

void GameSession::ChangeSceneWhenMenuReady() {
    if (sceneRequested_ || options_.scene.empty()) return;
    GameManager* gm = GameManager::gm.get();
    bool menuReady = gm && gm->menuLoaded && gm->mm && !SceneLoadingManager::loading &&
                     !world_->scenes().GetSceneByName("LoadingScene");
    if (!menuReady) return;
    sceneRequested_ = true;
    SceneLoadingManager::LoadScene(options_.scene);
}

void GameSession::Step() {
    Advance(kHeadlessFrame);
}

void GameSession::Advance(float delta) {
    ++frame_;
    script_.Apply(frame_, *world_);
    world_->Frame(delta);
    prefs_->Commit();  // what this frame set survives the game being killed from now on
    frontEnd_->Present(*world_);
    ChangeSceneWhenMenuReady();
}

int GameSession::Run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    while (options_.frames < 0 || frame_ < options_.frames) {
        if (!frontEnd_->PumpEvents(world_->input)) break;
        float delta = kHeadlessFrame;
        if (!options_.headless) {
            Uint64 now = SDL_GetPerformanceCounter();
            delta = float(double(now - last) / frequency);
            last = now;
            // A hitch (a dragged window, a breakpoint) is not replayed as one huge frame.
            delta = std::min(delta, 0.1f);
        }
        Advance(delta);
        if (Application::QuitRequested()) break;
        if (!options_.headless) {
            int target = Application::Display().targetFrameRate;
            if (target > 0) {
                double spent = double(SDL_GetPerformanceCounter() - last) / frequency;
                double wait = 1.0 / target - spent;
                if (wait > 0) SDL_Delay(Uint32(wait * 1000));
            }
        }
    }
    script_.ReportUnplayed(frame_);
    if (!options_.screenshotFile.empty()) frontEnd_->SaveScreenshot(options_.screenshotFile);
    const bool dumped = WriteDump();
    if (Application::ExitCode() != 0) return Application::ExitCode();
    return dumped ? 0 : 1;
}

bool GameSession::WriteDump() {
    if (options_.dumpFile.empty()) return true;
    std::string text = DumpState(*world_, *prefs_).dump(2) + "\n";
    if (options_.dumpFile == "-") {
        std::cout << text;
        return true;
    }
    std::ofstream out(options_.dumpFile, std::ios::binary);
    out << text;
    if (!out) {
        Log::Warning("Dump file " + options_.dumpFile + " cannot be written");
        return false;
    }
    return true;
}

}  // namespace vh
