#pragma once
// Small physics worlds built in code: a test world with its physics, helpers that make
// bodies and colliders, and a behaviour that records (and can act on) the events its
// object receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {

// Each event as "Kind:OtherObjectName"; onEvent runs after recording.
struct ContactProbe : Behaviour {
    std::vector<std::string> events;
    std::vector<Collision> collisions;
    std::function<void(const std::string& kind, Collider& other)> onEvent;

    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        Note("CollisionEnter", *c.collider);
    }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", *c.collider); }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

  private:
    void Note(const std::string& kind, Collider& other) {
        events.push_back(kind + ":" + other.gameObject().name);
        if (onEvent) onEvent(kind, other);
    }
};

// Names parameterised cases after their `name` member.
struct CaseName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& p) const {
        return p.param.name;
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.02f;

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) physics->PhysicsStep(kStep);
    }

    GameObject* Object(const std::string& name, Vec2 position, GameObject* parent = nullptr) {
        GameObject* o = t.world.CreateObject(name, parent);
        o->transform.SetPosition(position);
        return o;
    }
    BoxCollider2D* Box(GameObject* o, Vec2 size, bool trigger = false) {
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return box;
    }
    CircleCollider2D* Circle(GameObject* o, float radius, bool trigger = false) {
        auto* circle = o->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetTrigger(trigger);
        return circle;
    }
    // A dynamic body without gravity, so motion comes only from what the test sets.
    Rigidbody2D* FloatingBody(GameObject* o, Vec2 velocity = {}) {
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetVelocity(velocity);
        return rb;
    }
    ContactProbe* Probe(GameObject* o) { return o->AddComponent<ContactProbe>(); }

    TestWorld t;
    std::unique_ptr<PhysicsWorld> physics = PhysicsWorld::Install(t.world);
};

}  // namespace vh::test
