/*
 * Ties one World's components to one Box2D world through a single dirty flag. Components enlist,
 * withdraw or mark a change, which mostly just sets the flag; the next step or query runs Sync,
 * which brings bodies, colliders and joints up to date in that order. PhysicsStep wraps the Box2D
 * step between snapshots and their evaluation, and delivers events last. Enlisted components hold
 * a physics_ pointer back to this object, which must be cleared whenever either side goes away.
 */
#include "engine/physics/physics_world.hpp"

#include <cmath>
#include <functional>

#include "engine/core/log.hpp"
#include "engine/physics/b2_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/physics_world_impl.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace vh {
namespace {

// Any non-finite length, NaN included, becomes the maximum, since it would give the ray no usable
// end point. Infinity and 250000 both give 100000; 30 stays 30.
float ClipCast(float distance) {
    return std::isfinite(distance) ? std::min(distance, PhysicsWorld::kMaxCastDistance)
                                   : PhysicsWorld::kMaxCastDistance;
}
}  // namespace

PhysicsWorld::Impl::Impl(b2Vec2 gravity) : world(gravity) {
    world.SetContactFilter(&matrix);
    world.SetContactListener(&events);
}

void PhysicsWorld::Impl::DestroyBody(Rigidbody2D& rb) {
    // Fixtures and joints go first: Box2D destroys whatever is still attached along with a body,
    // which would leave the components holding dead pointers.
    colliders.DetachFrom(rb);
    joints.DetachFrom(rb);
    bodies.DestroyBody(rb);
    dirty = true;
}

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), impl_(std::make_unique<Impl>(ToB2(kDefaultGravity))) {
    world_.AddSystem(this);
    // Components whose objects came alive before the physics was plugged in.
    std::function<void(GameObject&)> takeIn = [&](GameObject& o) {
        for (const auto& c : o.components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            // Inactive ones are passed over here; a hinge, for one, enlists itself in OnEnable.
            if (!b || !b->IsActiveAndEnabled()) continue;
            if (auto* rb = dynamic_cast<Rigidbody2D*>(b)) Enlist(*rb);
            if (auto* col = dynamic_cast<Collider*>(b)) Enlist(*col);
            if (auto* joint = dynamic_cast<HingeJoint2D*>(b)) Enlist(*joint);
        }
        for (const auto& child : o.children()) takeIn(*child);
    };
    world_.ForEachLoadedScene([&](Scene& s) {
        for (const auto& root : s.roots()) takeIn(*root);
    });
}

PhysicsWorld::~PhysicsWorld() {
    world_.RemoveSystem(this);
    // Components may outlive the physics. With the pointer cleared, a later destructor or setter
    // does not call into a destroyed world.
    for (Rigidbody2D* rb : impl_->bodies.bodies()) rb->physics_ = nullptr;
    for (Collider* c : impl_->colliders.colliders()) c->physics_ = nullptr;
    for (HingeJoint2D* j : impl_->joints.joints()) j->physics_ = nullptr;
}

std::unique_ptr<PhysicsWorld> PhysicsWorld::Install(World& world) {
    if (Of(world)) {
        Log::Warning("The world already has its physics; a second one is not installed");
        return nullptr;
    }
    return std::make_unique<PhysicsWorld>(world);
}

PhysicsWorld* PhysicsWorld::Of(const World& world) {
    return world.GetSystem<PhysicsWorld>();
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    impl_->world.SetGravity({gravity.x, gravity.y});
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Refiltering is done only when the matrix really changed, so repeating the same setting costs
    // nothing.
    if (impl_->matrix.SetIgnored(layerA, layerB, ignore)) impl_->colliders.Refilter(layerA, layerB);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return impl_->matrix.IsIgnored(layerA, layerB);
}

bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->queries.hitTriggers;
}
void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    impl_->queries.hitTriggers = hit;
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                   unsigned layerMask) {
    // Every query syncs first, so a component enabled a moment ago can already be hit.
    Sync();
    return impl_->queries.Raycast(origin, direction, ClipCast(distance), layerMask);
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   unsigned layerMask) {
    Sync();
    return impl_->queries.RaycastAll(origin, direction, ClipCast(distance), layerMask);
}

Collider* PhysicsWorld::OverlapPoint(Vec2 point, unsigned layerMask) {
    Sync();
    auto found = impl_->queries.OverlapPoint(point, layerMask, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> PhysicsWorld::OverlapPointAll(Vec2 point, unsigned layerMask) {
    Sync();
    return impl_->queries.OverlapPoint(point, layerMask, false);
}

Collider* PhysicsWorld::OverlapCircle(Vec2 center, float radius, unsigned layerMask) {
    Sync();
    auto found = impl_->queries.OverlapCircle(center, radius, layerMask, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius,
                                                      unsigned layerMask) {
    Sync();
    return impl_->queries.OverlapCircle(center, radius, layerMask, false);
}

void PhysicsWorld::Sync() {
    Impl& m = *impl_;
    if (!m.dirty) return;
    // Cleared before the work, so a mark made while syncing survives and triggers another pass
    // next time.
    m.dirty = false;
    // Bodies come first because fixtures and joints attach to them. If any were created, joints
    // still waiting for a body are tried again.
    bool created = m.bodies.Sync();
    m.colliders.Sync(created, m.bodies.returned());
    m.joints.Sync(created);
}

int PhysicsWorld::BodyCount() const {
    // With one rigidbody and one collider on its own static body, Box2D counts 3 and this returns
    // 2.
    return impl_->world.GetBodyCount() - 1;  // less the joints' world anchor
}

void PhysicsWorld::PhysicsStep(float dt) {
    Impl& m = *impl_;
    // Looked for only here, not in Sync, which is why queries miss objects moved through their
    // transforms until the next step.
    if (m.colliders.CheckChanges()) m.dirty = true;
    Sync();
    m.bodies.BeforeStep(dt);
    // Both snapshots must be taken after Sync and before Step, so that the differences found
    // afterwards come from the step alone.
    m.sweep.Begin(m.bodies.InWorld());
    m.refresh.Begin(m.bodies.InWorld());
    m.world.Step(dt, kVelocityIterations, kPositionIterations);
    m.bodies.AfterStep();
    // Box2D reports contacts that a step made at the start of the next one; these are
    // brought up to date with the poses this step produced.
    m.refresh.End();
    m.sweep.End();
    // Last, when Box2D is no longer stepping and the poses are written back: handlers see the new
    // positions and may create or destroy components.
    m.events.Deliver();
}

void PhysicsWorld::ObjectDestroyed(GameObject& object) {
    // Colliders and joints are withdrawn in a first pass and bodies in a second, so the order of
    // components on the object does not matter. Withdrawing also clears physics_, so their
    // destructors do not withdraw again.
    for (const auto& c : object.components()) {
        if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->physics_ == this)
            Withdraw(*col);
        if (auto* j = dynamic_cast<HingeJoint2D*>(c.get()); j && j->physics_ == this) Withdraw(*j);
    }
    for (const auto& c : object.components())
        if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()); rb && rb->physics_ == this)
            Withdraw(*rb);
}

void PhysicsWorld::Enlist(Rigidbody2D& body) {
    body.physics_ = this;
    impl_->bodies.Enlist(body);
    impl_->dirty = true;
}

void PhysicsWorld::Enlist(Collider& collider) {
    collider.physics_ = this;
    impl_->colliders.Enlist(collider);
    impl_->dirty = true;
}

void PhysicsWorld::Enlist(HingeJoint2D& joint) {
    joint.physics_ = this;
    impl_->joints.Enlist(joint);
    impl_->dirty = true;
}

void PhysicsWorld::Withdraw(Rigidbody2D& body) {
    // The Box2D body must go before the component is forgotten, and physics_ is cleared last.
    // DestroyBody also sets the dirty flag, so the detached colliders are looked at again.
    impl_->DestroyBody(body);
    impl_->bodies.Forget(body);
    body.physics_ = nullptr;
}

void PhysicsWorld::Withdraw(Collider& collider) {
    impl_->colliders.Forget(collider);
    collider.physics_ = nullptr;
    impl_->dirty = true;
}

void PhysicsWorld::Withdraw(HingeJoint2D& joint) {
    impl_->joints.Forget(joint);
    joint.physics_ = nullptr;
}

void PhysicsWorld::MarkDirty() {
    // Only a flag, so any number of changes between two steps or queries costs one Sync.
    impl_->dirty = true;
}

}  // namespace vh
