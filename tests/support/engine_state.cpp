/*
 * Copies the process-wide settings into a value and writes them back later. A gtest listener,
 * added during static initialization, captures them as a test starts, seeds the random numbers
 * with 1 and restores them as it ends. Capture and Restore have to cover the same settings, so a
 * new one needs a line in both.
 */
#include "tests/support/engine_state.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/file_request.hpp"
#include "engine/platform/random.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/scene_loading_manager.hpp"

namespace vh::test {

EngineState EngineState::Capture() {
    EngineState s;
    for (int i = 0; i < Layers::kCount; ++i) s.layers_[i] = Layers::Name(i);
    s.assets_ = Assets::Root();
    s.config_ = GameConfig::Current();
    // Only the pointer is kept: the store must still exist when it is put back, and changes to its
    // contents are not undone.
    s.prefs_ = Preferences::InUse();
    s.logEcho_ = Log::Echo();
    s.deterministicFiles_ = FileRequest::Deterministic();
    s.display_ = Application::Display();
    s.loadingPriority_ = Application::backgroundLoadingPriority;
    s.quit_ = Application::QuitRequested();
    s.loading_ = SceneLoadingManager::loading;
    s.loaded_ = SceneLoadingManager::loaded;
    s.newSceneName_ = SceneLoadingManager::newSceneName;
    return s;
}

void EngineState::Restore() const {
    for (int i = 0; i < Layers::kCount; ++i) Layers::SetName(i, layers_[i]);
    Assets::SetRoot(assets_);
    GameConfig::SetCurrent(config_);
    Preferences::Use(prefs_);
    Log::SetEcho(logEcho_);
    // Log lines are not captured, so they are emptied instead of restored.
    Log::Clear();
    FileRequest::SetDeterministic(deterministicFiles_);
    Application::Display() = display_;
    Application::backgroundLoadingPriority = loadingPriority_;
    if (!quit_) Application::ResetQuit();
    SceneLoadingManager::loading = loading_;
    SceneLoadingManager::loaded = loaded_;
    SceneLoadingManager::newSceneName = newSceneName_;
}

namespace {

// gtest calls OnTestStart before it constructs the fixture and OnTestEnd after destroying it, so
// changes made by fixture constructors and destructors are covered too.
class RestoreBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        before_ = EngineState::Capture();
        Random::Seed(1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { before_.Restore(); }
    EngineState before_;
};

// Runs before main. gtest takes ownership of the listener, hence the bare new.
const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RestoreBetweenTests);
    return true;
}();

}  // namespace
}  // namespace vh::test
