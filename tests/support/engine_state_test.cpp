/*
 * Captures the process-wide state, changes it piece by piece, restores it and compares. Values
 * read before the changes serve as the expected ones; where none was read, the check is that the
 * changed value is gone.
 */
#include "tests/support/engine_state.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/file_request.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/scene_loading_manager.hpp"

namespace vh::test {
namespace {

// Whatever a test changes of the process-wide state comes back as it was.
TEST(EngineState, RestoreUndoesEveryChange) {
    const EngineState before = EngineState::Capture();
    const std::string layer4 = Layers::Name(4);
    const auto assets = Assets::Root();
    const bool echo = Log::Echo();
    // A local store: the global pointer must be off it again before the test returns.
    PreferenceStore store;

    Layers::SetName(4, "Changed");
    Assets::SetRoot("/nowhere");
    GameConfig changed;
    changed.fixedStep = 0.5f;
    GameConfig::SetCurrent(changed);
    Preferences::Use(&store);
    Log::SetEcho(!echo);
    FileRequest::SetDeterministic(!FileRequest::Deterministic());
    Application::Display().targetFrameRate = 12;
    Application::Quit(3);
    SceneLoadingManager::loading = !SceneLoadingManager::loading;
    SceneLoadingManager::newSceneName = "Changed";
    // Read after the flip, so this holds the changed value and the check below expects the
    // opposite.
    const bool deterministic = FileRequest::Deterministic();

    before.Restore();
    EXPECT_EQ(Layers::Name(4), layer4);
    EXPECT_EQ(Assets::Root(), assets);
    EXPECT_NE(GameConfig::Current().fixedStep, 0.5f);
    // Null because no store was in use at the capture.
    EXPECT_EQ(Preferences::InUse(), nullptr);
    EXPECT_EQ(Log::Echo(), echo);
    EXPECT_NE(FileRequest::Deterministic(), deterministic);
    EXPECT_NE(Application::Display().targetFrameRate, 12);
    EXPECT_FALSE(Application::QuitRequested());
    // The exit code is not part of the captured state. It returns from 3 to 0 through ResetQuit,
    // which Restore calls because no quit was pending at the capture.
    EXPECT_EQ(Application::ExitCode(), 0);
    EXPECT_NE(SceneLoadingManager::newSceneName, "Changed");
}

}  // namespace
}  // namespace vh::test
