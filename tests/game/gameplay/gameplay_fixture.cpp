/*
 * Sets up the world that the gameplay tests share, loads levels into it and offers helpers to
 * throw, place and look things up. It redirects global state, namely preferences, asset root,
 * layer names and data folder, so the constructor and destructor order matters. Boot brings the
 * application object, Load adds a level without running a frame, and Open runs the first one.
 */
#include "tests/game/gameplay/gameplay_fixture.hpp"

#include "engine/physics/box_collider2d.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/layers.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/game_config.hpp"
#include "game/core/scene_loading_manager.hpp"

namespace vh::test {

GameplayTest::GameplayTest() : t(std::string(VORNHOLD_TEST_DATA) + "/gameplay") {
    Preferences::Use(&prefs);
    SceneLoadingManager::loading = false;
    SceneLoadingManager::loaded = false;
    // The layer names are the game's own.
    Assets::SetRoot(VORNHOLD_ASSETS_DIR);
    // Load reads from the current asset root, so the root points at the game's assets just for
    // this and then returns to the fixture's.
    GameConfig config = GameConfig::Load();
    for (int i = 0; i < Layers::kCount; ++i) Layers::SetName(i, config.layers[i]);
    GameConfig::SetCurrent(config);
    DataFolder::SetRoot(TempFolder("data"));
    Assets::SetRoot(std::string(VORNHOLD_TEST_DATA) + "/gameplay");
    physics = PhysicsWorld::Install(t.world);
    t.world.AddSystem(&animation);
}

GameplayTest::~GameplayTest() {
    // The animation system is destroyed before the world, being declared after it, so the world
    // must not keep a pointer to it.
    t.world.RemoveSystem(&animation);
    // Scene objects go while the physics world still exists, so that their colliders and bodies
    // can be taken down with it in place.
    t.world.scenes().DestroyAll();
    physics.reset();
    Preferences::Use(nullptr);
    DataFolder::SetRoot({});
}

void GameplayTest::Boot() {
    // A second Load in the same test keeps the existing object, and with it the coins and level
    // results so far.
    if (GameManager::gm) return;
    t.world.scenes().LoadScene("Boot");
    t.world.scenes().ProcessOperations();
}

void GameplayTest::Load(const std::string& level) {
    Boot();
    t.world.scenes().LoadScene(level);
    t.world.scenes().ProcessOperations();
}

void GameplayTest::Open(const std::string& level) {
    Load(level);
    t.Frames(1);
}

bool GameplayTest::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        t.Frames(1);
    }
    // Checks once more after the last frame, so a condition met in that frame still counts.
    return done();
}

void GameplayTest::Launch(Vec2 velocity) {
    sm().shot = true;
    sm().Shoot(velocity);
}

GameObject* GameplayTest::AddBox(const std::string& name, const std::string& layer, Vec2 center,
                                 Vec2 size, bool trigger, const std::string& tag) {
    GameObject* o = t.world.CreateObject(name);
    // Relies on the layer names that the constructor has set.
    o->layer = Layers::FromName(layer);
    o->tag = tag;
    o->transform.SetPosition(Vec3{center, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return o;
}

GameObject* GameplayTest::Add(const std::string& prefab, Vec2 position, GameObject* parent) {
    return Instantiate(SceneLibrary::Current().PrefabByName(prefab), Vec3{position, 0}, 0, parent);
}

std::optional<std::vector<LevelSaveRecord>> GameplayTest::SavedLevels() const {
    auto bytes = ReadFile(DataFolder::PathOf("LevelsData.os"));
    if (!bytes) return std::nullopt;
    auto records = DecodeLevelSaves(*bytes);
    // A file that cannot be decoded fails the test, while an absent one just gives an empty
    // result, so callers may dereference it only after a save.
    EXPECT_TRUE(records.ok()) << records.error();
    if (!records.ok()) return std::nullopt;
    return records.value();
}

Vec2 GameplayTest::ScreenOf(Vec2 worldPoint) {
    return Camera::Main()->WorldToScreen(Vec3{worldPoint, 0}).xy();
}

}  // namespace vh::test
