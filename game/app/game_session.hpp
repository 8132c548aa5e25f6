#pragma once
// One run of the game: data and assets folders, the player's settings, the world with
// its scenes, the front end, and the frame loop (fixed 1/60 s frames when headless).
#include <SDL_stdinc.h>

#include <memory>
#include <optional>

#include "engine/scene/world.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/services/desktop_notifications.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/save_journal.hpp"
#include "engine/window/front_end.hpp"
#include "game/app/input_script.hpp"
#include "game/app/run_options.hpp"
#include "game/replay/replay_controls.hpp"
#include "game/workshop/workshop_scene_source.hpp"

namespace vh {

class DesktopServices;
class ReplayLibrary;
class ReplayPlayback;
class ReplayRecorder;

class GameSession {
  public:
    // With keptFrontEnd, the window held there is used (a new one when it is empty) and
    // put back when the session ends, so that the next session shows in the same window.
    explicit GameSession(RunOptions options, std::unique_ptr<FrontEnd>* keptFrontEnd = nullptr);
    ~GameSession();

    // One frame with its real-time delta (fixed when headless or repeatable), paced to the
    // target frame rate; false once the session is over (the frame limit, the game quit,
    // the window closed or another session asked for), and nothing is done then.
    bool RunFrame();
    // The end of the session (unplayed input reported, screenshot, dump): the exit code.
    int Finish();
    // Both on the calling thread: frames until the session is over, then its end.
    int Run();
    // One frame, as Run does it (for tests and tools), of 1/60 s or of realDelta.
    void Step();
    void Step(float realDelta);

    World& world() { return *world_; }
    PreferenceStore& prefs() { return *prefs_; }
    long long frame() const { return frame_; }
    // The level attempt being recorded, or the replay being played (none in the other).
    ReplayRecorder* recorder() { return recorder_.get(); }
    ReplayPlayback* playback() { return playback_.get(); }
    ReplayLibrary& replays() { return *replays_; }
    // How the run goes on after Run: the best run to watch (a file), or back to the game
    // after watching one. Neither: the run is over.
    const std::optional<std::string>& watchRequested() const { return watchFile_; }
    bool backToGame() const { return backToGame_; }

  private:
    void InstallSystems();
    void Advance(float realDelta, bool present = true);
    // One turn of a replay session's loop; false once the session is over.
    bool PlayReplay(float realDelta);
    bool TakeWatchRequest();
    // Once the main menu is first ready: logs it and changes to the --scene asked for.
    void ChangeSceneWhenMenuReady();
    void BeforeActivation(const std::string& sceneName);
    void WriteBugReport();
    bool WriteDump();

    RunOptions options_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<SaveJournal> journal_;  // the save files, committed with the settings
    std::unique_ptr<DesktopNotifications> notifications_;
    std::unique_ptr<World> world_;
    // Physics, animation, particles, audio: removed and destroyed before the world.
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    SceneLibrary library_;
    WorkshopSceneSource scenes_{library_};
    std::unique_ptr<FrontEnd> frontEnd_;
    std::unique_ptr<DesktopServices> services_;
    InputScript script_;
    std::unique_ptr<ReplayPlayback> playback_;
    std::unique_ptr<ReplayLibrary> replays_;
    std::unique_ptr<ReplayRecorder> recorder_;
    // While a replay plays, what the window feeds goes here, not to the game.
    Input viewerInput_;
    ReplayControls controls_;
    bool controlsOpen_ = false;
    bool reported_ = false;
    std::optional<std::string> watchFile_;
    bool backToGame_ = false;
    std::unique_ptr<FrontEnd>* keptFrontEnd_ = nullptr;
    std::vector<float> frameTimes_;  // headless frame lengths, taken in turn
    long long frame_ = 0;
    Uint64 lastFrameStart_ = 0;  // performance counter; 0 before the first frame
    bool sceneRequested_ = false;
};

// The platform's per-user folder for the game, created when missing.
std::string DefaultDataFolder();
std::string DefaultAssetsFolder();

}  // namespace vh
