/*
 * Hands over a single circle, its centre at the offset and its radius unscaled; the setter only
 * marks the collider for an update.
 */
#include "engine/physics/circle_collider2d.hpp"

#include "engine/serial/reflect.hpp"

namespace vh {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    out.push_back({ColliderShape::Kind::Circle, {offset()}, radius_});
}

void CircleCollider2D::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("radius", radius_);
}

}  // namespace vh
