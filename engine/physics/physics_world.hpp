#pragma once
// The 2D physics of one World, over Box2D 2.4. Plug it in once per world:
//
//   auto physics = PhysicsWorld::Install(world);   // keep it; destroy it before the world
//   PhysicsWorld::Of(world)->SetGravity({0, -9.81f});
//
// Each fixed step (World::Frame calls PhysicsStep after the behaviours' FixedUpdate):
//   1. bodies, fixtures and joints catch up with their components (new, enabled,
//      changed, moved by game code);
//   2. b2World::Step(dt, 8, 3), then the contacts of the bodies that moved are brought up
//      to date with the new poses, so the events describe the poses the step produced;
//   3. bodies' poses are written back to their transforms (parents before children);
//   4. the trigger and contact events queued meanwhile are delivered: enter and exit
//      once per collider pair, to the behaviours on each collider's object and on its
//      body's object (each side gets the other collider; disabled behaviours hear it too,
//      as long as their object is active). An event whose collider or object has been
//      destroyed (or marked for destruction) is dropped. Events raised outside a step
//      (a collider disabled, a body switched off) are delivered after the next step.
// Nothing changes the Box2D world from inside its callbacks; game code may change
// anything from event handlers.
//
// Layers: a fixture carries its collider's object layer. Two fixtures meet unless the
// matrix ignores their layer pair (IgnoreLayerCollision). Changing the matrix re-filters
// the fixtures concerned: pairs begin or end at the next step.
//
// Queries (also through Physics2D on the current world) hit triggers unless
// SetQueriesHitTriggers(false); a collider that contains the ray's origin is reported
// as a hit at the origin (distance 0), before anything further along the ray. Infinite
// casts are clipped at kMaxCastDistance. Queries see new and changed components at once,
// but objects that game code moved through their transforms only after the next step
// (Rigidbody2D::SetPosition moves the body at once).
#include <memory>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/physics/raycast_hit2d.hpp"
#include "engine/scene/world.hpp"

namespace vh {

class Collider;
class HingeJoint2D;
class Rigidbody2D;

class PhysicsWorld : public WorldSystem {
  public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr float kMaxCastDistance = 100000.f;  // metres
    static constexpr Vec2 kDefaultGravity{0, -9.81f};
    static constexpr unsigned kAllLayers = ~0u;

    // Plugs itself into world and takes in the physics components already there.
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    [[nodiscard]] static std::unique_ptr<PhysicsWorld> Install(World& world);
    static PhysicsWorld* Of(const World& world);

    World& world() const { return world_; }

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kMaxCastDistance,
                         unsigned layerMask = kAllLayers);
    // Every collider along the ray (once each, at its nearest hit), nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                         float distance = kMaxCastDistance,
                                         unsigned layerMask = kAllLayers);
    Collider* OverlapPoint(Vec2 point, unsigned layerMask = kAllLayers);
    std::vector<Collider*> OverlapPointAll(Vec2 point, unsigned layerMask = kAllLayers);
    Collider* OverlapCircle(Vec2 center, float radius, unsigned layerMask = kAllLayers);
    std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius,
                                            unsigned layerMask = kAllLayers);

    // Brings Box2D up to date with the components now (steps and queries do it first).
    void Sync();
    // Bodies in the Box2D world (including colliders' own static bodies).
    int BodyCount() const;

    void PhysicsStep(float dt) override;
    void ObjectDestroyed(GameObject& object) override;

    // Called by the physics components as they come, change and go.
    void Enlist(Rigidbody2D& body);
    void Enlist(Collider& collider);
    void Enlist(HingeJoint2D& joint);
    void Withdraw(Rigidbody2D& body);
    void Withdraw(Collider& collider);
    void Withdraw(HingeJoint2D& joint);
    void MarkDirty();

    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    World& world_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vh
