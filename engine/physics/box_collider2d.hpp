#pragma once
// Rectangle centred on the object (plus offset), size in the object's local units.
#include "engine/physics/collider.hpp"

namespace vh {

class BoxCollider2D : public Collider {
  public:
    Vec2 size() const { return size_; }
    // Each side is kept at least 1 mm.
    void SetSize(Vec2 size);

    void BuildShapes(std::vector<ColliderShape>& out) const override;
    void Reflect(Reflector& r) override;

  private:
    Vec2 size_{1, 1};
};

}  // namespace vh
