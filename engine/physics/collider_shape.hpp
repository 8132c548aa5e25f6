#pragma once
// Geometry a collider hands to the physics world, in the collider object's local units
// (offset applied, before its world scale). The world turns each piece into one fixture.
#include <vector>

#include "engine/math/vec.hpp"

namespace vh {

struct ColliderShape {
    enum class Kind { Polygon, Circle, Segment };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // Polygon: convex, 3..8 points; Circle: the centre; Segment: 2
    float radius = 0;          // Circle only
};

}  // namespace vh
