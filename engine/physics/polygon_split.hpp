#pragma once
// Cuts a closed outline into convex pieces of 3..8 points (what one Box2D polygon takes):
// a convex outline stays whole (or is fanned when longer than 8 points), a concave one
// is cut into triangles. Degenerate outlines give no pieces and a reason.
#include <string>
#include <vector>

#include "engine/math/vec.hpp"

namespace vh {

struct PolygonSplit {
    std::vector<std::vector<Vec2>> pieces;
    std::string problem;   // why there are no pieces
    bool concave = false;  // cut into triangles
};

// Box2D asserts on a polygon with less area than this.
constexpr float kMinPolygonArea = 1e-6f;

PolygonSplit SplitPolygon(const std::vector<Vec2>& outline);

}  // namespace vh
