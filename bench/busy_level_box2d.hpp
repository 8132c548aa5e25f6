#pragma once
// The busy level of the physics benchmarks, built directly in Box2D: static ground, 20
// stuck spears (not simulated), 10 enemies (dynamic, with a trigger hit area) wearing 3
// armor pieces each (frozen dynamic bodies with a trigger), two kinematic platforms moving
// to and fro, and one fast spear (a bullet with a trigger) thrown again every 50 steps.
// The armor is held where it is worn the way a Box2D program would hold it (no velocity
// before a step, put back after it), so it overlaps its enemy as the module's frozen
// bodies do, and both worlds have the same contacts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/physics/physics_world.hpp"

namespace vh::bench {

constexpr float kStep = 0.02f;
constexpr int kStuckSpears = 20;
constexpr int kEnemies = 10;
constexpr int kArmorPerEnemy = 3;
constexpr int kRethrowEvery = 50;
const Vec2 kThrowFrom{-10, 6};
const Vec2 kThrowVelocity{40, 4};

Vec2 EnemyAt(int i) {
    return {2.f + 3.f * i, 1.3f};
}
Vec2 ArmorOffset(int k) {
    return {0, -0.5f + 0.5f * k};
}
Vec2 StuckSpearAt(int i) {
    return {-8.f + 2.3f * i, 0.4f};
}
Vec2 PlatformAt(int p, int step) {
    float phase = static_cast<float>(step % 200) / 100.f;
    float swing = phase < 1 ? phase : 2 - phase;
    return {8.f + 14.f * p + 4.f * swing, 4.f + p};
}

// Counts begins and ends, as a game's own listener would at least do.
class CountingListener : public b2ContactListener {
  public:
    void BeginContact(b2Contact*) override { ++events; }
    void EndContact(b2Contact*) override { ++events; }
    long events = 0;
};

class BareLevel {
  public:
    BareLevel() : world_(b2Vec2(0, -9.81f)) {
        world_.SetContactListener(&listener_);
        AddBox(Body(b2_staticBody, {10, 0}), {80, 1}, {0, 0}, false);
        for (int i = 0; i < kStuckSpears; ++i) {
            b2Body* s = Body(b2_dynamicBody, StuckSpearAt(i));
            AddBox(s, {0.6f, 0.05f}, {0, 0}, true);
            s->SetEnabled(false);
        }
        for (int i = 0; i < kEnemies; ++i) {
            b2Body* enemy = Body(b2_dynamicBody, EnemyAt(i));
            enemy->SetFixedRotation(true);
            AddBox(enemy, {0.8f, 1.6f}, {0, 0}, false);
            AddBox(enemy, {1, 1.8f}, {0, 0}, true);
            for (int k = 0; k < kArmorPerEnemy; ++k) {
                b2Body* armor = Body(b2_dynamicBody, EnemyAt(i) + ArmorOffset(k));
                armor->SetFixedRotation(true);
                armor->SetGravityScale(0);
                AddBox(armor, {0.9f, 0.3f}, {0, 0}, false);
                AddBox(armor, {1, 0.4f}, {0, 0}, true);
                armor_.push_back({armor, armor->GetPosition()});
            }
        }
        for (int p = 0; p < 2; ++p) {
            platforms_[p] = Body(b2_kinematicBody, PlatformAt(p, 0));
            AddBox(platforms_[p], {3, 0.3f}, {0, 0}, false);
        }
        spear_ = Body(b2_dynamicBody, kThrowFrom);
        spear_->SetBullet(true);
        AddBox(spear_, {0.6f, 0.05f}, {0, 0}, true);
    }

    void Step() {
        if (step_ % kRethrowEvery == 0) {
            spear_->SetTransform({kThrowFrom.x, kThrowFrom.y}, 0);
            spear_->SetLinearVelocity({kThrowVelocity.x, kThrowVelocity.y});
        }
        ++step_;
        for (int p = 0; p < 2; ++p) {
            Vec2 target = PlatformAt(p, step_);
            b2Vec2 to(target.x, target.y);
            platforms_[p]->SetLinearVelocity((1.f / kStep) * (to - platforms_[p]->GetPosition()));
        }
        for (const Held& h : armor_) h.body->SetLinearVelocity(b2Vec2_zero);
        world_.Step(kStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
        for (const Held& h : armor_) {
            if (!h.body->IsAwake()) continue;
            if (h.body->GetPosition() != h.at) h.body->SetTransform(h.at, 0);
            h.body->SetLinearVelocity(b2Vec2_zero);
        }
        benchmark::DoNotOptimize(listener_.events);
    }

  private:
    b2Body* Body(b2BodyType type, Vec2 at) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(at.x, at.y);
        return world_.CreateBody(&def);
    }
    static void AddBox(b2Body* body, Vec2 size, Vec2 center, bool sensor) {
        b2PolygonShape shape;
        shape.SetAsBox(size.x / 2, size.y / 2, {center.x, center.y}, 0);
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;
        def.isSensor = sensor;
        body->CreateFixture(&def);
    }

    struct Held {
        b2Body* body;
        b2Vec2 at;
    };

    b2World world_;
    CountingListener listener_;
    std::vector<Held> armor_;
    b2Body* platforms_[2] = {};
    b2Body* spear_ = nullptr;
    int step_ = 0;
};

// Runs ours, then bare Box2D, in turns each iteration, so the ratio is taken under the same
// machine load. ours() returns how many bare steps match what it did. Counters:
// <oursName>_us, box2d_us and ratio, per iteration.
template <class Ours>
void TimeSideBySide(benchmark::State& state, const char* oursName, Ours&& ours, BareLevel& bare) {
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, bareTime{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        int steps = ours();
        auto t1 = Clock::now();
        for (int i = 0; i < steps; ++i) bare.Step();
        auto t2 = Clock::now();
        oursTime += t1 - t0;
        bareTime += t2 - t1;
    }
    double n = static_cast<double>(state.iterations());
    double oursUs = std::chrono::duration<double, std::micro>(oursTime).count() / n;
    double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / n;
    state.counters[std::string(oursName) + "_us"] = oursUs;
    state.counters["box2d_us"] = bareUs;
    state.counters["ratio"] = bareUs > 0 ? oursUs / bareUs : 0;
}

}  // namespace vh::bench
