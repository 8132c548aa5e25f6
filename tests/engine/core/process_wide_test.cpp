/*
 * Checks that one RememberAll and RestoreAll pair brings back settings scattered over many
 * classes. The first test notes what it can, changes everything, restores and compares; the second
 * covers a value created after the snapshot. Both work on the real process-wide state, so
 * RestoreAll must run before the checks.
 */
#include "engine/core/process_wide.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/file_request.hpp"
#include "engine/scene/layers.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/game_config.hpp"
#include "game/core/scene_loading_manager.hpp"

namespace vh {
namespace {

// Whatever a test changes of the process-wide state comes back as it was, with no list of
// what to restore kept anywhere.
TEST(ProcessWide, RestoreAllUndoesEveryChangeSinceRememberAll) {
    ProcessWideBase::RememberAll();
    const std::string layer4 = Layers::Name(4);
    const auto assets = Assets::Root();
    const auto data = DataFolder::Root();
    const bool echo = Log::Echo();
    const bool deterministic = FileRequest::Deterministic();
    const size_t logLines = Log::Lines().size();
    // Preferences is handed this local's address below; RestoreAll drops that pointer before the
    // store goes out of scope.
    PreferenceStore store;

    Layers::SetName(4, "Changed");
    Assets::SetRoot("/nowhere");
    DataFolder::SetRoot("/nowhere/else");
    GameConfig changed;
    changed.fixedStep = 0.5f;
    GameConfig::SetCurrent(changed);
    Preferences::Use(&store);
    Log::SetEcho(!echo);
    Log::Info("a line the test writes");
    FileRequest::SetDeterministic(!deterministic);
    Clock::Pin(1234);
    Application::Display().targetFrameRate = 12;
    Application::backgroundLoadingPriority = LoadingPriority::Low;
    Application::Quit(3);
    SceneLoadingManager::loading = !SceneLoadingManager::loading;
    *SceneLoadingManager::newSceneName = "Changed";

    ProcessWideBase::RestoreAll();
    EXPECT_EQ(Layers::Name(4), layer4);
    EXPECT_EQ(Assets::Root(), assets);
    EXPECT_EQ(DataFolder::Root(), data);
    // No earlier value was noted for this one, so the check only shows that 0.5 is gone; the clock
    // and frame rate checks below work alike.
    EXPECT_NE(GameConfig::Current().fixedStep, 0.5f);
    EXPECT_EQ(Preferences::InUse(), nullptr);
    EXPECT_EQ(Log::Echo(), echo);
    // The lines logged since the snapshot are removed as well.
    EXPECT_EQ(Log::Lines().size(), logLines);
    EXPECT_EQ(FileRequest::Deterministic(), deterministic);
    EXPECT_NE(Clock::LocalTicks(), 1234);
    EXPECT_NE(Application::Display().targetFrameRate, 12);
    // The checks down to the exit code expect the starting defaults, so they assume nothing
    // changed these earlier in the process.
    EXPECT_EQ(*Application::backgroundLoadingPriority, LoadingPriority::Normal);
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::ExitCode(), 0);
    EXPECT_NE(*SceneLoadingManager::newSceneName, "Changed");
}

// A value first made after the last RememberAll (a function's static on its first use)
// goes back to what it was made with.
TEST(ProcessWide, AValueMadeSinceRememberAllReturnsToItsFirstValue) {
    ProcessWideBase::RememberAll();
    // Constructed after the snapshot, so there is no remembered value, and "first" from the
    // constructor serves instead.
    ProcessWide<std::string> late{"first"};
    *late = "changed";
    ProcessWideBase::RestoreAll();
    EXPECT_EQ(*late, "first");
}

}  // namespace
}  // namespace vh
