#pragma once
// Closed outline in the object's local units (plus offset), points in order around it.
// A convex outline of up to 8 points is one fixture; a longer or concave one is split
// into triangles (logged once); a degenerate one (fewer than 3 distinct points, no area,
// crossing itself) gets no fixtures and a log line.
#include "engine/physics/collider.hpp"

namespace vh {

class PolygonCollider2D : public Collider {
  public:
    PolygonCollider2D();

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    void BuildShapes(std::vector<ColliderShape>& out) const override;
    void Reflect(Reflector& r) override;

  private:
    void Split();  // points_ -> pieces_, with a log line for a bad outline

    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace vh
