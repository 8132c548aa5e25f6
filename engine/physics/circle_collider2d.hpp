#pragma once
// Circle around the object (plus offset). Under a non-uniform scale the radius follows
// the larger axis.
#include "engine/physics/collider.hpp"

namespace vh {

class CircleCollider2D : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    void BuildShapes(std::vector<ColliderShape>& out) const override;
    void Reflect(Reflector& r) override;

  private:
    float radius_ = 0.5f;
};

}  // namespace vh
