#pragma once
// One run of the game: data and assets folders, the player's settings, the world with
// its scenes, the front end, and the frame loop (fixed 1/60 s frames when headless).
#include <memory>

#include "engine/platform/desktop_notifications.hpp"
#include "engine/platform/front_end.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/save_journal.hpp"
#include "game/app/input_script.hpp"
#include "game/app/run_options.hpp"

namespace vh {

class DesktopServices;

class GameSession {
  public:
    explicit GameSession(RunOptions options);
    ~GameSession();

    // Runs frames until the frame limit, the game quits or the window closes.
    // Returns the process exit code.
    int Run();
    // One frame, as Run does it (for tests and tools).
    void Step();

    World& world() { return *world_; }
    PreferenceStore& prefs() { return *prefs_; }
    long long frame() const { return frame_; }

  private:
    void InstallSystems();
    void Advance(float realDelta);
    void ChangeSceneWhenMenuReady();
    bool WriteDump();

    RunOptions options_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<SaveJournal> journal_;  // the save files, committed with the settings
    std::unique_ptr<DesktopNotifications> notifications_;
    std::unique_ptr<World> world_;
    // Physics, animation, particles, audio: removed and destroyed before the world.
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    SceneLibrary library_;
    std::unique_ptr<FrontEnd> frontEnd_;
    std::unique_ptr<DesktopServices> services_;
    InputScript script_;
    long long frame_ = 0;
    bool sceneRequested_ = false;
};

// The platform's per-user folder for the game, created when missing.
std::string DefaultDataFolder();
std::string DefaultAssetsFolder();

}  // namespace vh
