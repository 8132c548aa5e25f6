/*
 * Runs one session of the game, whether played, scripted or replayed. The constructor sets up
 * folders, stores, clock, world, systems and front end in order of dependency and loads the launch
 * scene. RunFrame gathers window input and a frame time and passes the time to Advance, or to
 * PlayReplay, which calls Advance itself. Finish writes the screenshot and state dump and gives
 * the exit code; the destructor then takes the parts down. Several of them are installed for the
 * whole process through static Use calls, so sessions must follow one another and not overlap.
 */
#include "game/app/game_session.hpp"

#include <SDL.h>

#include <chrono>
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
#include "engine/platform/frame_loop.hpp"
#include "engine/platform/random.hpp"
#include "engine/platform/web_page.hpp"
#include "engine/render/renderer.hpp"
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
#include "game/replay/bug_report.hpp"
#include "game/replay/replay_library.hpp"
#include "game/replay/replay_playback.hpp"
#include "game/replay/replay_recorder.hpp"
#include "game/replay/replay_watch.hpp"
#include "game/services/desktop_services.hpp"

namespace vh {
namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;

// A headless or repeatable run reads a clock that stands still, so that runs repeat
// exactly: at noon of 1 January 2025 unless --clock pins it elsewhere or shifts it.
Clock::Setting RunClock(const RunOptions& options) {
    Clock::Setting clock = options.clock.value_or(Clock::Setting{});
    // An unpinned clock carries a shift in its ticks, which is added to noon: a shift of one hour
    // pins the run at 13:00. With real frame times the setting passes through unchanged.
    if (options.fixedFrames() && !clock.pinned)
        clock = {true, *Clock::TicksOf(2025, 1, 1, 12, 0, 0) + clock.ticks};
    return clock;
}
}  // namespace

std::string DefaultDataFolder() {
    char* path = SDL_GetPrefPath("Vornhold", "Vornhold");
    // SDL returns null when it has no such folder; a folder relative to the working directory is
    // used then. SDL_free accepts the null.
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

GameSession::GameSession(RunOptions options, std::unique_ptr<FrontEnd>* keptFrontEnd)
    : options_(std::move(options)), keptFrontEnd_(keptFrontEnd) {
    Assets::SetRoot(options_.assetsDir.empty() ? DefaultAssetsFolder() : options_.assetsDir);
    std::filesystem::path data = options_.dataDir.empty() ? DefaultDataFolder() : options_.dataDir;
    FrontEndOptions screen{.headless = options_.headless,
                           .offscreen = options_.headless && !options_.screenshotFile.empty()};
    // A replay replaces the data folder before any store is opened on it, so the player's own
    // settings and progress stay out of it. If it cannot be read, playback_ stays null and the
    // session goes on as an ordinary one.
    if (!options_.replayFile.empty()) {
        std::string error;
        if (auto replay = ReadReplay(options_.replayFile, error)) {
            playback_ = std::make_unique<ReplayPlayback>(std::move(*replay));
            // The replay's own level, clock and screen, on a data folder of its own.
            data = playback_->MakeDataFolder();
            options_.scene = playback_->replay().level;
            options_.clock = Clock::Setting{true, playback_->replay().clock};
            screen.width = playback_->replay().screenWidth;
            screen.height = playback_->replay().screenHeight;
        } else {
            Log::Warning(error + "; nothing is played");
        }
    }
    std::error_code ec;
    if (!data.empty()) std::filesystem::create_directories(data, ec);
    if (ec) Log::Warning("Data folder " + data.string() + " cannot be created: " + ec.message());
    DataFolder::SetRoot(data);
    if (!data.empty() && !DataFolder::Writable())
        Log::Warning("Data folder " + data.string() +
                     " cannot be written: settings and progress are read, but nothing is kept "
                     "this run");
    // Without a folder the store has no file behind it; with one that cannot be written, it is
    // opened for reading only.
    prefs_ = data.empty() ? std::make_unique<PreferenceStore>()
                          : std::make_unique<PreferenceStore>(
                                data / "preferences.db", DataFolder::Writable()
                                                             ? PreferenceStore::Access::ReadWrite
                                                             : PreferenceStore::Access::ReadOnly);
    // The replay's settings go in before the store is installed, so that code reading preferences
    // finds them from the start.
    if (playback_) playback_->FillSettings(*prefs_);
    Preferences::Use(prefs_.get());
    // The journal works on the preference store, so it is made after it and dropped before it. One
    // that is not ready is dropped at once, which is why later uses test journal_.
    journal_ = std::make_unique<SaveJournal>(*prefs_, data);
    if (journal_->ready())
        SaveJournal::Use(journal_.get());
    else
        journal_.reset();
    Clock::Use(RunClock(options_));
    // Reminders go where the settings go; a store that is only read keeps them in memory.
    notifications_ = std::make_unique<DesktopNotifications>(
        prefs_->readOnly() ? std::filesystem::path() : prefs_->file());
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
    world_->scenes().SetSource(&scenes_);
    world_->scenes().SetDeterministic(options_.fixedFrames());
    FileRequest::SetDeterministic(options_.fixedFrames());
    if (options_.fixedFrames()) Random::Seed(1);

    InstallSystems();
    // A window kept from the previous session is taken over instead of opening another.
    // CreateFrontEnd adds the renderer to the world itself, so on this path it has to be done
    // here. Only a replay resizes the window, to the screen it was recorded on.
    if (keptFrontEnd_ && *keptFrontEnd_) {
        frontEnd_ = std::move(*keptFrontEnd_);
        world_->AddSystem(&frontEnd_->renderer());
        if (playback_) frontEnd_->Resize(screen.width, screen.height);
    } else {
        frontEnd_ = CreateFrontEnd(*world_, screen);
    }
    services_ = std::make_unique<DesktopServices>(
        data, [this](const std::string& file) { return frontEnd_->SaveScreenshot(file); });
    // A replay brings its own script through Start, so an input file is left unread.
    if (!options_.inputFile.empty() && !playback_) {
        std::string error;
        if (auto script = InputScript::FromFile(options_.inputFile, error))
            script_ = std::move(*script);
        else
            Log::Warning(error + "; no input is played");
    }
    if (!options_.frameTimesFile.empty()) {
        std::string error;
        if (auto times = ReadFrameTimes(options_.frameTimesFile, error))
            frameTimes_ = std::move(*times);
        else
            Log::Warning(error + "; frames last 1/60 s");
    }
    // The actions are registered after the script is read, because moving a loaded script in
    // replaces script_ as a whole.
    RegisterInputActions(script_);
    RegisterWindowActions(script_, *frontEnd_, *world_);
    RegisterServiceInputActions(script_, *services_);
    // A replay session records nothing: it is not an attempt of the player's.
    replays_ = std::make_unique<ReplayLibrary>(playback_ ? std::filesystem::path() : data);
    if (!playback_) {
        recorder_ = std::make_unique<ReplayRecorder>(*world_, *prefs_, *replays_);
        script_.SetClickListener([this](const std::string& path) { recorder_->Clicked(path); });
    }
    // Set before the launch scene is loaded, so that its activation passes through the hook as
    // well.
    world_->scenes().SetBeforeActivation(
        [this](const std::string& name) { BeforeActivation(name); });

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
    // Starts at 1 because physics, at index 0, was already given the world by Install; physics
    // therefore has to stay first in systems_.
    for (size_t i = 1; i < systems_.size(); ++i) world_->AddSystem(systems_[i].get());
}

GameSession::~GameSession() {
    // The recorder holds references to the world, the store and the replay library, so it finishes
    // while they still exist.
    if (recorder_) recorder_->Finish(false);
    recorder_.reset();
    // The hook captures this session, so it is removed before the scenes are cleared.
    world_->scenes().SetBeforeActivation({});
    // Scenes go first, while every system can still see its objects leave.
    world_->Clear();
    for (auto& system : systems_) world_->RemoveSystem(system.get());
    systems_.clear();
    world_.reset();
    // For the services and stores below, the shared pointer is cleared before the object goes, so
    // that nothing can reach a destroyed one through it.
    Notifications::Use(nullptr);
    services_.reset();
    notifications_.reset();
    // Everything saved is in the data folder before the game ends.
    if (journal_) journal_->Finish();
    SaveJournal::Use(nullptr);
    journal_.reset();
    Preferences::Use(nullptr);
    prefs_.reset();
    DataFolder::SetRoot({});
    playback_.reset();  // deletes the scratch folder, the store closed
    // Returns the window to the caller's slot, where the next session's constructor looks for it.
    // Without a slot it closes with this session.
    if (keptFrontEnd_) *keptFrontEnd_ = std::move(frontEnd_);
}

void GameSession::BeforeActivation(const std::string& sceneName) {
    if (recorder_) recorder_->BeforeActivation(sceneName);
    // The started() test lets the script begin once: loading the same level again during playback
    // does not restart it.
    if (playback_ && !playback_->started() && sceneName == playback_->replay().level) {
        // Activation runs inside this frame: the recorded frame 1 is the next one.
        script_ = playback_->Start(*world_, frame_);
        // Start returned a new script, which lacks the window actions registered on the old one.
        RegisterWindowActions(script_, *frontEnd_, *world_);
    }
}

// One frame of a replay session, in three stages: wait for the level to start, play the recorded
// frames, then report and hold the last picture or leave. Returning false ends the session, and
// backToGame_ tells whether the game should follow it.
bool GameSession::PlayReplay(float delta) {
    ReplayWatch::TakeRequest();  // the replayed screens ask for nothing
    if (!playback_->started()) {
        viewerInput_.EndFrame();
        // Window events went to viewerInput_, so the world's input has to be given the screen size
        // by hand.
        world_->input.screenWidth = viewerInput_.screenWidth;
        world_->input.screenHeight = viewerInput_.screenHeight;
        Advance(delta);
        // The wait is bounded, so a replay whose level does not activate ends with a warning
        // instead of running on.
        if (playback_->started() || frame_ < ReplayPlayback::kMostFramesToStart) return true;
        Log::Warning(
            "Replay of " + playback_->replay().level + ": the level did not start within " +
            std::to_string(ReplayPlayback::kMostFramesToStart) + " frames; nothing is played");
        backToGame_ = options_.watching;
        return false;
    }
    if (!controlsOpen_) {
        controls_.Open();
        controlsOpen_ = true;
    }
    const ReplayControls::Choice choice = controls_.Read(viewerInput_);
    viewerInput_.EndFrame();
    if (choice == ReplayControls::Choice::Exit) {
        backToGame_ = options_.watching;
        return false;
    }
    // Skipping runs all the remaining frames within this one call and draws none of them; control
    // then falls through to the report below.
    if (choice == ReplayControls::Choice::Skip)
        while (!playback_->finished()) Advance(kHeadlessFrame, false);
    if (!playback_->finished()) {
        Advance(delta);
        return true;
    }
    // This point is reached again on each frame while the last picture is held, so reported_ keeps
    // the report to one.
    if (!reported_) playback_->Report();
    reported_ = true;
    // In a window the last frame stays until the viewer leaves; otherwise the run goes on.
    if (options_.headless || !options_.watching) {
        backToGame_ = options_.watching;
        return false;
    }
    // Presents without Advance, so the finished level stands still while the viewer's controls are
    // still read.
    frontEnd_->Present(*world_);
    return true;
}

// Returns true only when a best run of the asked level was found and read; the session then ends
// so that the replay can follow. With any other outcome the current game goes on.
bool GameSession::TakeWatchRequest() {
    const std::optional<int> level = ReplayWatch::TakeRequest();
    if (!level) return false;
    if (recorder_) recorder_->Finish(true);  // the press on watch belongs to no attempt
    const std::string name = ReplayWatch::LevelName(*level);
    const auto best = replays_->BestOf(name);
    if (!best) {
        Log::Warning("No best run of " + name + " is kept; nothing is played");
        return false;
    }
    std::string error;
    const auto replay = ReadReplay(best->string(), error);
    // The file is read here to check it while the game can still continue, and its level is
    // compared because a file kept for one level could hold another.
    if (!replay || replay->level != name) {
        Log::Warning((replay ? best->string() + " plays " + replay->level : error) +
                     "; nothing is played");
        return false;
    }
    Log::Info("Watching the best run of " + name);
    watchFile_ = best->string();
    return true;
}

void GameSession::WriteBugReport() {
    if (playback_) return;  // a replay's own state is the report it came from
    BugReport::Write(DataFolder::Root(), DumpState(*world_, *prefs_),
                     recorder_ ? recorder_->Current() : std::nullopt,
                     [this](const std::string& file) { return frontEnd_->SaveScreenshot(file); });
}

// Acts once, on the first frame where the menu has loaded and no loading scene is left. The
// requested scene, which for a replay is its level, is therefore always entered from the menu.
void GameSession::ChangeSceneWhenMenuReady() {
    if (sceneRequested_) return;
    GameManager* gm = GameManager::gm.get();
    bool menuReady = gm && gm->menuLoaded && gm->mm && !SceneLoadingManager::loading &&
                     !world_->scenes().GetSceneByName("LoadingScene");
    if (!menuReady) return;
    // The moment the player can first use the menu (the browser test times it).
    Log::Info("Main menu ready at frame " + std::to_string(frame_));
    // Set even when no scene was asked for, so that the later frames skip the test.
    sceneRequested_ = true;
    if (!options_.scene.empty()) SceneLoadingManager::LoadScene(options_.scene);
}

void GameSession::Step() {
    Advance(kHeadlessFrame);
}

void GameSession::Step(float realDelta) {
    Advance(realDelta);
}

// Runs one numbered frame: script input first, then the world, then the saving of what it changed,
// then drawing. With present false the drawing is left out and the rest is the same.
void GameSession::Advance(float delta, bool present) {
    const auto start = std::chrono::steady_clock::now();
    // Counted up before use, so scripts see the first frame as 1.
    ++frame_;
    // In a replay the playback decides the frame's length, whatever the caller measured.
    if (playback_) delta = playback_->FrameTime(delta);
    script_.Apply(frame_, *world_);
    // The wish for a report is noted before the frame runs, but the report is written after it, so
    // it shows the state at the frame's end.
    const bool report = world_->input.KeyWentDown("F8") || BugReport::TakeRequest();
    if (recorder_) recorder_->FrameStarts(delta);
    world_->Frame(delta);
    prefs_->Commit();  // what this frame set survives the game being killed from now on
    WebPage::EndOfFrame();
    if (present) {
        frontEnd_->Present(*world_);
        // The renderer is told how many seconds this frame has used so far, drawing included.
        frontEnd_->renderer().UseSpareTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (recorder_) recorder_->FrameEnded();
    if (report) WriteBugReport();
    ChangeSceneWhenMenuReady();
}

bool GameSession::RunFrame() {
    // A negative count means no limit; 0 ends the run before its first frame.
    if (options_.frames >= 0 && frame_ >= options_.frames) return false;
    // In a replay the viewer's own clicks and keys go to a separate input, so they cannot disturb
    // the recorded ones.
    if (!frontEnd_->PumpEvents(playback_ ? viewerInput_ : world_->input)) return false;
    const Uint64 start = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    // The listed times repeat in a cycle, and frame_ has not been counted up yet: with three
    // times, the first frame takes entry 0 and the fifth takes entry 1.
    float delta =
        frameTimes_.empty() ? kHeadlessFrame : frameTimes_[size_t(frame_) % frameTimes_.size()];
    if (!options_.fixedFrames()) {
        // The first frame has no earlier one to measure from, so its delta comes out as 0.
        if (lastFrameStart_ == 0) lastFrameStart_ = start;
        delta = float(double(start - lastFrameStart_) / frequency);
        // A hitch (a dragged window, a breakpoint) is not replayed as one huge frame.
        delta = std::min(delta, 0.1f);
    }
    lastFrameStart_ = start;
    if (playback_) {
        if (!PlayReplay(delta)) return false;
    } else {
        Advance(delta);
        // Checked after the frame, since the press that asks for a replay happens inside it.
        if (TakeWatchRequest()) return false;
    }
    if (Application::QuitRequested()) return false;
    // A headless run is not paced and goes as fast as it can; otherwise the time already spent is
    // passed on with the frame rate the game asked for.
    if (!options_.headless)
        FrameLoop::Pace(Application::Display().targetFrameRate,
                        double(SDL_GetPerformanceCounter() - start) / frequency);
    return true;
}

int GameSession::Finish() {
    script_.ReportUnplayed(frame_);
    if (recorder_) recorder_->Finish(false);
    // A session that hands over to another is not the end of the run.
    if (watchFile_ || backToGame_) return 0;
    if (!options_.screenshotFile.empty()) frontEnd_->SaveScreenshot(options_.screenshotFile);
    const bool dumped = WriteDump();
    // An exit code set by the game goes before a failed dump, which gives 1 only when the game
    // reported no error.
    if (Application::ExitCode() != 0) return Application::ExitCode();
    return dumped ? 0 : 1;
}

int GameSession::Run() {
    while (RunFrame()) {
    }
    return Finish();
}

bool GameSession::WriteDump() {
    // No dump asked for counts as success, so that Finish can return 0.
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
