/*
 * Turns the size into one four-corner polygon around the offset, worked out each time the physics
 * world builds the collider.
 */
#include "engine/physics/box_collider2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/serial/reflect.hpp"

namespace vh {
namespace {
constexpr float kMinHalfSide = 0.0005f;
}  // namespace

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    // A negative side counts by its magnitude; a zero side still gives corners 0.001 units apart,
    // before scaling.
    float hx = std::max(kMinHalfSide, std::fabs(size_.x) * 0.5f);
    float hy = std::max(kMinHalfSide, std::fabs(size_.y) * 0.5f);
    Vec2 o = offset();
    out.push_back({ColliderShape::Kind::Polygon,
                   {o + Vec2{-hx, -hy}, o + Vec2{hx, -hy}, o + Vec2{hx, hy}, o + Vec2{-hx, hy}}});
}

void BoxCollider2D::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("size", size_);
}

}  // namespace vh
