#pragma once
// A world on the gameplay fixture scenes: the application object of "Boot" (game state,
// sound table, items, levels, popups, games service, share), then one level scene, with
// physics and animation plugged in, an in-memory preference store and an empty data
// folder of the test's own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/animation_system.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/save_records.hpp"
#include "game/core/game_manager.hpp"
#include "game/gameplay/enemy.hpp"
#include "game/gameplay/enemy_manager.hpp"
#include "game/gameplay/spear.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {

class GameplayTest : public ::testing::Test {
  protected:
    GameplayTest();
    ~GameplayTest() override;

    // The application object, once per test.
    void Boot();
    // Boot, then the level as the only scene; objects added before the first frame take
    // part in the level's set-up.
    void Load(const std::string& level);
    // Load, then one frame: everything is set up.
    void Open(const std::string& level);
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);

    LevelManager& lm() { return *LevelManager::Current(); }
    SpearManager& sm() { return *lm().sm; }
    Spear& spear() { return *sm().spear->GetComponent<Spear>(); }
    LevelsManager& levels() { return *LevelsManager::Current(); }

    // Throws the spear in hand with this launch velocity, as a release while aiming does.
    void Launch(Vec2 velocity);
    // A still collider of its own (no body), centred at `center`.
    GameObject* AddBox(const std::string& name, const std::string& layer, Vec2 center, Vec2 size,
                       bool trigger = false, const std::string& tag = "Untagged");
    // A copy of a fixture template.
    GameObject* Add(const std::string& prefab, Vec2 position, GameObject* parent = nullptr);
    Vec2 ScreenOf(Vec2 worldPoint);
    // The level results file as it is in the data folder now; none when there is none.
    std::optional<std::vector<LevelSaveRecord>> SavedLevels() const;

    PreferenceStore prefs;
    TestWorld t;
    std::unique_ptr<PhysicsWorld> physics;
    AnimationSystem animation{t.world};
};

}  // namespace vh::test
