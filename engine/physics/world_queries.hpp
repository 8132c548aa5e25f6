#pragma once
// Ray casts and overlap tests over the Box2D world, by layer mask. Triggers count
// unless hitTriggers is false; a collider containing a ray's origin is a hit at the
// origin. Results name colliders, once each.
#include <box2d/b2_world.h>

#include <vector>

#include "engine/physics/raycast_hit2d.hpp"

namespace vh {

class WorldQueries {
  public:
    explicit WorldQueries(b2World& world) : world_(world) {}

    bool hitTriggers = true;

    // distance must be finite (the caller clips infinite casts).
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) const;
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                         unsigned layerMask) const;
    std::vector<Collider*> OverlapPoint(Vec2 point, unsigned layerMask, bool firstOnly) const;
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, unsigned layerMask,
                                         bool firstOnly) const;

  private:
    bool Accepts(const b2Fixture& f, unsigned layerMask) const;
    // Hits at the origin for the colliders that contain it.
    std::vector<RaycastHit2D> OriginHits(Vec2 origin, Vec2 direction, unsigned layerMask,
                                         bool firstOnly) const;

    b2World& world_;
};

}  // namespace vh
