#pragma once
// The application object with the services' managers (services fixture scenes), an
// in-memory preference store and the services' doubles.
#include <gtest/gtest.h>

#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "tests/support/service_doubles.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {

class ServicesTest : public ::testing::Test {
  protected:
    ServicesTest() : t(std::string(VORNHOLD_TEST_DATA) + "/services") {
        Preferences::Use(&prefs);
        SceneLoadingManager::loading = false;
        SceneLoadingManager::loaded = false;
    }
    ~ServicesTest() override { Preferences::Use(nullptr); }

    void Open(const std::string& scene = "LaunchScene") {
        t.world.scenes().LoadScene(scene);
        t.world.scenes().ProcessOperations();
        t.Frames(1);
    }
    void Add(const std::string& scene) {
        t.world.scenes().LoadScene(scene, LoadMode::Additive);
        t.world.scenes().ProcessOperations();
        t.Frames(1);
    }
    GameManager& gm() { return *GameManager::gm; }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : Log::Lines()) n += l.text == line;
        return n;
    }

    ServiceDoubles services;  // before the world, so it outlives the world's callbacks
    PreferenceStore prefs;
    TestWorld t;
};

}  // namespace vh::test
