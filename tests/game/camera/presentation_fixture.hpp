#pragma once
// A level on the presentation fixture scenes: the application object of "Boot" (levels,
// items, sound, the popup canvas) and the level "Level_2" with its camera, thrower,
// scenery and tutorial, on a 1280x720 screen with an in-memory preference store.
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {

class PresentationTest : public ::testing::Test {
  protected:
    PresentationTest() : t(std::string(VORNHOLD_TEST_DATA) + "/presentation") {
        Preferences::Use(&prefs);
        SceneLoadingManager::loading = false;
        SceneLoadingManager::loaded = false;
        t.world.AddSystem(&renderer);
        t.world.input.screenWidth = 1280;
        t.world.input.screenHeight = 720;
        t.world.scenes().LoadScene("Boot");
        t.world.scenes().ProcessOperations();
    }
    ~PresentationTest() override {
        t.world.RemoveSystem(&renderer);
        Preferences::Use(nullptr);
    }

    // Loads the level next to the application object; the level number can be changed
    // before the first frame, since the camera reads it from then on.
    void OpenLevel(int levelNumber = 2) {
        t.world.scenes().LoadScene("Level_2", LoadMode::Additive);
        t.world.scenes().ProcessOperations();
        level()->levelNumber = levelNumber;
    }

    GameManager& gm() { return *GameManager::gm; }
    LevelManager* level() { return LevelManager::Current(); }
    SpearManager& thrower() { return *level()->sm; }
    Camera& camera() { return *level()->cam; }
    CameraMovement& movement() { return *camera().gameObject().GetComponent<CameraMovement>(); }
    Vec2 cameraPos() { return camera().transform().Position().xy(); }
    GameObject& spear() { return *thrower().spear; }

    // Runs frames until the intro is over and the view may be swiped (at most 20 s).
    void PlayIntro() {
        for (int i = 0; i < 1200 && !movement().allowSwipe; ++i) t.Frames(1);
        ASSERT_TRUE(movement().allowSwipe);
    }

    PreferenceStore prefs;
    NullRenderer renderer;
    TestWorld t;
};

}  // namespace vh::test
