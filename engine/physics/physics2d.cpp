/*
 * Looks up the current world's physics afresh on every call and forwards to it, so a switch of
 * world takes effect with the next call. Each function handles a null from Current() itself:
 * queries return an empty result, getters a fixed default, and setters do nothing.
 */
#include "engine/physics/physics2d.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/physics_world.hpp"

namespace vh {
namespace {

// Null both when there is no current world and when that world has no physics.
PhysicsWorld* Current() {
    World* world = World::CurrentOrNull();
    PhysicsWorld* physics = world ? PhysicsWorld::Of(*world) : nullptr;
    // Shared by all callers and worlds: once set it stays set for the run, so a second world
    // without physics gives no further warning.
    static bool warned = false;
    if (!physics && !warned) {
        warned = true;
        Log::Warning("Physics2D: the current world has no physics; queries find nothing");
    }
    return physics;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    PhysicsWorld* p = Current();
    return p ? p->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                unsigned layerMask) {
    PhysicsWorld* p = Current();
    return p ? p->RaycastAll(origin, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

Collider* Physics2D::OverlapPoint(Vec2 point, unsigned layerMask) {
    PhysicsWorld* p = Current();
    return p ? p->OverlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider*> Physics2D::OverlapPointAll(Vec2 point, unsigned layerMask) {
    PhysicsWorld* p = Current();
    return p ? p->OverlapPointAll(point, layerMask) : std::vector<Collider*>{};
}

Collider* Physics2D::OverlapCircle(Vec2 center, float radius, unsigned layerMask) {
    PhysicsWorld* p = Current();
    return p ? p->OverlapCircle(center, radius, layerMask) : nullptr;
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vec2 center, float radius, unsigned layerMask) {
    PhysicsWorld* p = Current();
    return p ? p->OverlapCircleAll(center, radius, layerMask) : std::vector<Collider*>{};
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Without physics the request is lost; it is not kept for a world that gets its physics later.
    if (PhysicsWorld* p = Current()) p->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld* p = Current();
    return p && p->GetIgnoreLayerCollision(layerA, layerB);
}

Vec2 Physics2D::gravity() {
    PhysicsWorld* p = Current();
    // The same value a new PhysicsWorld starts with, so callers computing with gravity get a
    // usable number either way.
    return p ? p->gravity() : PhysicsWorld::kDefaultGravity;
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsWorld* p = Current()) p->SetGravity(gravity);
}

bool Physics2D::queriesHitTriggers() {
    PhysicsWorld* p = Current();
    // True without physics, matching the behaviour queries have until told otherwise.
    return !p || p->queriesHitTriggers();
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* p = Current()) p->SetQueriesHitTriggers(hit);
}

}  // namespace vh
