#pragma once
// Open chain of segments in the object's local units (plus offset), solid from both
// sides. Each segment is one fixture. Points closer than 5 mm to the previous one are
// dropped; fewer than 2 points give no fixtures and a log line.
#include "engine/physics/collider.hpp"

namespace vh {

class EdgeCollider2D : public Collider {
  public:
    EdgeCollider2D();

    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

    void BuildShapes(std::vector<ColliderShape>& out) const override;
    void Reflect(Reflector& r) override;

  private:
    void Clean();  // points_ -> usable_, with a log line when too few are left

    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    std::vector<Vec2> usable_;
};

}  // namespace vh
