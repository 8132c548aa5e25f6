#pragma once
// A world on the shell fixture scenes with an in-memory preference store.
#include <gtest/gtest.h>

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
        SceneLoadingManager::loading = false;
        SceneLoadingManager::loaded = false;
    }
    ~ShellTest() override { Preferences::Use(nullptr); }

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
    TestWorld t;
};

}  // namespace vh::test
