#pragma once
// The process-wide state that engine and game code keep in statics (layer names, the
// assets folder, the config, the settings store, the log's echo, the display settings,
// the loader's flags, ...). Every test starts from the same state: a listener installed
// with the test binary captures it before each test and puts it back afterwards, and
// reseeds the random numbers, so no test leans on what another one left behind.
#include <array>
#include <filesystem>
#include <string>

#include "engine/platform/application.hpp"
#include "engine/scene/layers.hpp"
#include "game/core/game_config.hpp"

namespace vh {
class PreferenceStore;
}

namespace vh::test {

class EngineState {
  public:
    static EngineState Capture();
    void Restore() const;

  private:
    std::array<std::string, Layers::kCount> layers_;
    std::filesystem::path assets_;
    GameConfig config_;
    PreferenceStore* prefs_ = nullptr;
    bool logEcho_ = true;
    bool deterministicFiles_ = false;
    DisplaySettings display_;
    LoadingPriority loadingPriority_ = LoadingPriority::Normal;
    bool quit_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    std::string newSceneName_;
};

}  // namespace vh::test
