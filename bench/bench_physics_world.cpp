// One physics step of a busy level, through the engine's physics module and through the
// same bodies built directly in Box2D. The module's extra work per step: taking over
// transforms, the contact refresh (a zero-length step), the spear's trigger sweep,
// writing poses back, and event delivery. Counters: µs per step of each, and the ratio.
// The level is the one of bench/busy_level_box2d.hpp.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/busy_level_box2d.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/world.hpp"

namespace vh {
namespace {

using namespace bench;

class ModuleLevel {
  public:
    ModuleLevel() {
        world_.MakeCurrent();
        physics_ = PhysicsWorld::Install(world_);
        Box(Object("Ground", {10, 0}), {80, 1}, false);
        for (int i = 0; i < kStuckSpears; ++i) {
            GameObject* s = Object("StuckSpear", StuckSpearAt(i));
            Box(s, {0.6f, 0.05f}, true);
            s->AddComponent<Rigidbody2D>()->SetSimulated(false);
        }
        for (int i = 0; i < kEnemies; ++i) {
            GameObject* enemy = Object("Enemy", EnemyAt(i));
            Box(enemy, {0.8f, 1.6f}, false);
            enemy->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
            Box(Object("HitArea", EnemyAt(i), enemy), {1, 1.8f}, true);
            for (int k = 0; k < kArmorPerEnemy; ++k) {
                GameObject* armor = Object("Armor", EnemyAt(i) + ArmorOffset(k), enemy);
                Box(armor, {0.9f, 0.3f}, false);
                armor->AddComponent<Rigidbody2D>()->SetConstraints(RigidbodyConstraints::FreezeAll);
                Box(Object("ArmorTrigger", EnemyAt(i) + ArmorOffset(k), armor), {1, 0.4f}, true);
            }
        }
        for (int p = 0; p < 2; ++p) {
            GameObject* platform = Object("Platform", PlatformAt(p, 0));
            Box(platform, {3, 0.3f}, false);
            platforms_[p] = platform->AddComponent<Rigidbody2D>();
            platforms_[p]->SetBodyType(BodyType::Kinematic);
        }
        GameObject* spear = Object("Spear", kThrowFrom);
        Box(spear, {0.6f, 0.05f}, true);
        spear_ = spear->AddComponent<Rigidbody2D>();
        spear_->SetBullet(true);
        physics_->Sync();
    }

    void Step() {
        if (step_ % kRethrowEvery == 0) {
            spear_->SetPosition(kThrowFrom);
            spear_->SetVelocity(kThrowVelocity);
        }
        ++step_;
        for (int p = 0; p < 2; ++p) platforms_[p]->MovePosition(PlatformAt(p, step_));
        physics_->PhysicsStep(kStep);
    }

  private:
    GameObject* Object(const char* name, Vec2 at, GameObject* parent = nullptr) {
        GameObject* o = world_.CreateObject(name, parent);
        o->transform.SetPosition(at);
        return o;
    }
    static void Box(GameObject* o, Vec2 size, bool trigger) {
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(trigger);
    }

    World world_;
    std::unique_ptr<PhysicsWorld> physics_;
    Rigidbody2D* platforms_[2] = {};
    Rigidbody2D* spear_ = nullptr;
    int step_ = 0;
};

template <class Level>
void BM_Step(benchmark::State& state) {
    Log::SetEcho(false);
    Level level;
    for (int i = 0; i < 100; ++i) level.Step();  // let the enemies settle
    for (auto _ : state) level.Step();
    state.counters["us_per_step"] = benchmark::Counter(
        static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// Both worlds stepped in turns, so the ratio is taken under the same machine load.
void BM_StepSideBySide(benchmark::State& state) {
    Log::SetEcho(false);
    ModuleLevel module;
    BareLevel bare;
    for (int i = 0; i < 100; ++i) {
        module.Step();
        bare.Step();
    }
    TimeSideBySide(
        state, "module",
        [&] {
            module.Step();
            return 1;
        },
        bare);
}

BENCHMARK(BM_Step<ModuleLevel>)->Name("BM_PhysicsStep/Module");
BENCHMARK(BM_Step<BareLevel>)->Name("BM_PhysicsStep/BareBox2D");
BENCHMARK(BM_StepSideBySide)->Name("BM_PhysicsStep/SideBySide");

}  // namespace
}  // namespace vh
