// One headless frame of a busy level: the Level_2 scene with ten armored enemies, twenty
// spears stuck in the ground, two moving platforms and a spear in flight, with physics and
// animation plugged in as the game runs them; and side by side with it, the same sort of
// world stepped by bare Box2D as many times as the frame ran physics steps. Then the same
// level with 0 to 1,000 stuck spears: what spears left in the ground cost every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/busy_level_box2d.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/platform/assets.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/preferences.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/component_list.hpp"
#include "game/core/game_config.hpp"
#include "game/core/game_manager.hpp"
#include "game/gameplay/enemy.hpp"
#include "game/gameplay/platform.hpp"
#include "game/gameplay/spear.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {
namespace {

class BusyLevel {
  public:
    explicit BusyLevel(int stuckSpears = 20) {
        Log::SetEcho(false);
        Preferences::Use(&prefs_);
        Assets::SetRoot(VORNHOLD_ASSETS_DIR);
        RegisterAllComponents();
        GameConfig config = GameConfig::Load();
        for (int i = 0; i < Layers::kCount; ++i) Layers::SetName(i, config.layers[i]);
        world_.MakeCurrent();
        world_.time.fixedDeltaTime = config.fixedStep;
        library_.MakeCurrent();
        world_.scenes().SetSource(&library_);
        world_.scenes().SetDeterministic(true);
        physics_ = PhysicsWorld::Install(world_);
        world_.AddSystem(&animation_);

        GameObject* app = world_.CreateObject("GameManager");
        app->tag = "GameManager";
        app->AddComponent<SoundManager>();
        app->AddComponent<ItemsManager>();
        app->AddComponent<LevelsManager>();
        app->AddComponent<GameManager>();
        world_.scenes().LoadScene("Level_2");
        world_.scenes().ProcessOperations();

        for (int i = 0; i < 10; ++i)
            Place("Enemy", {14.f + 2 * i, -2.8f})->GetComponent<Enemy>()->health = 3;
        GameObject* ground = world_.Find("Ground");
        for (int i = 0; i < stuckSpears; ++i)
            Stick(Place("Spear", {-2.f + 1.3f * (i % 40), -3.8f}, -35), ground);
        for (float x : {4.f, 9.f}) AddPlatform(x);
        world_.Frame(1.f / 60);

        // The spear in hand leaves high above everything and keeps flying.
        SpearManager& thrower = *LevelManager::Current()->sm;
        thrower.spear->transform.SetPosition(Vec2{0, 60});
        thrower.rb->SetGravityScale(0);
        thrower.shot = true;
        thrower.Shoot({1, 0});
        world_.Frame(1.f / 60);
    }

    ~BusyLevel() {
        world_.RemoveSystem(&animation_);
        world_.scenes().DestroyAll();
        physics_.reset();
        Preferences::Use(nullptr);
    }

    // Runs one frame; returns how many physics steps it took.
    int Frame() {
        double before = world_.time.fixedTime;
        world_.Frame(1.f / 60);
        return static_cast<int>(
            std::lround((world_.time.fixedTime - before) / world_.time.fixedDeltaTime));
    }
    int Bodies() const { return physics_->BodyCount(); }

  private:
    GameObject* Place(const char* prefab, Vec2 at, float rotation = 0) {
        return Instantiate(library_.PrefabByName(prefab), Vec3{at, 0}, rotation);
    }

    void Stick(GameObject* spear, GameObject* into) {
        auto* body = spear->GetComponent<Rigidbody2D>();
        body->SetSimulated(false);
        body->SetConstraints(RigidbodyConstraints::FreezeAll);
        GameObject* marker = world_.CreateObject("SpearParent", into);
        marker->transform.SetPosition(spear->transform.Position());
        spear->GetComponent<Spear>()->spearParent = marker;
    }

    void AddPlatform(float x) {
        GameObject* o = world_.CreateObject("Platform");
        o->transform.SetPosition(Vec2{x, 1});
        o->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
        o->AddComponent<BoxCollider2D>()->SetSize({3, 0.4f});
        auto* platform = o->AddComponent<Platform>();
        platform->speed = 0.03f;
        platform->positions = {{x, 3}};
    }

    PreferenceStore prefs_;
    World world_;
    SceneLibrary library_;
    std::unique_ptr<PhysicsWorld> physics_;
    AnimationSystem animation_{world_};
};

void BM_BusyLevelFrame(benchmark::State& state) {
    BusyLevel level;
    for (auto _ : state) level.Frame();
    state.counters["bodies"] = level.Bodies();
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond);

// Frames and the bare steps they match, in turns.
void BM_BusyLevelFrameVsBareBox2D(benchmark::State& state) {
    BusyLevel level;
    bench::BareLevel bare;
    bench::TimeSideBySide(
        state, "frame", [&] { return level.Frame(); }, bare);
}
BENCHMARK(BM_BusyLevelFrameVsBareBox2D)->Unit(benchmark::kMicrosecond);

void BM_StuckSpearsFrame(benchmark::State& state) {
    BusyLevel level(static_cast<int>(state.range(0)));
    for (auto _ : state) level.Frame();
    state.counters["stuck_spears"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StuckSpearsFrame)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh
