#pragma once
// A world on the shell fixture scenes with an in-memory preference store, reminders kept
// in memory and the clock standing at noon of 1 January 2025.
#include <gtest/gtest.h>

#include "engine/platform/clock.hpp"
#include "engine/services/desktop_notifications.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {

class ShellTest : public ::testing::Test {
  protected:
    ShellTest() : t(std::string(VORNHOLD_TEST_DATA) + "/shell") {
        Preferences::Use(&prefs);
        Notifications::Use(&reminders);
        Clock::Pin(*Clock::TicksOf(2025, 1, 1, 12, 0, 0));
        SceneLoadingManager::loading = false;
        SceneLoadingManager::loaded = false;
        SceneLoadingManager::changingScene = false;
    }
    ~ShellTest() override {
        Preferences::Use(nullptr);
        Notifications::Use(nullptr);
        Clock::UseReal();
    }

    // Loads a scene as the first one, as the application starts.
    void Open(const std::string& scene) {
        t.world.scenes().LoadScene(scene);
        t.world.scenes().ProcessOperations();
    }
    void Add(const std::string& scene) {
        t.world.scenes().LoadScene(scene, LoadMode::Additive);
        t.world.scenes().ProcessOperations();
    }
    std::vector<std::string> SceneNames() {
        std::vector<std::string> names;
        for (Scene* s : t.world.scenes().LoadedScenes()) names.push_back(s->name());
        return names;
    }

    PreferenceStore prefs;
    DesktopNotifications reminders;
    TestWorld t;
};

}  // namespace vh::test
