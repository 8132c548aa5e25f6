#pragma once
// Physics queries and settings on the current world's PhysicsWorld (World::Current()),
// in the style game code expects. Without a PhysicsWorld they log once and find nothing.
//
//   if (RaycastHit2D hit = Physics2D::Raycast(origin, dir, Physics2D::kInfinity,
//                                             Layers::Mask("Ground"))) { ... }
//   Physics2D::IgnoreLayerCollision(Layers::FromName("Spear"), Layers::FromName("BossTrigger"));
#include <limits>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/physics/raycast_hit2d.hpp"

namespace vh {

class Collider;

class Physics2D {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr unsigned kAllLayers = ~0u;

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                unsigned layerMask = kAllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                float distance = kInfinity,
                                                unsigned layerMask = kAllLayers);
    static Collider* OverlapPoint(Vec2 point, unsigned layerMask = kAllLayers);
    static std::vector<Collider*> OverlapPointAll(Vec2 point, unsigned layerMask = kAllLayers);
    static Collider* OverlapCircle(Vec2 center, float radius, unsigned layerMask = kAllLayers);
    static std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius,
                                                   unsigned layerMask = kAllLayers);

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static Vec2 gravity();
    static void SetGravity(Vec2 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
};

}  // namespace vh
