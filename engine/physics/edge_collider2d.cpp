/*
 * Turns a list of points into segment shapes: Clean() filters points_ into usable_, which
 * BuildShapes() reads, so whoever changes points_ must run Clean() again.
 */
#include "engine/physics/edge_collider2d.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {
namespace {
constexpr float kMinSegment = 0.005f;
}  // namespace

EdgeCollider2D::EdgeCollider2D() : usable_(points_) {}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Clean();
    ShapeChanged();
}

void EdgeCollider2D::Clean() {
    usable_.clear();
    // Distance is measured to the last kept point: with x at 0, 0.004 and 0.008 the second is
    // dropped and the third stays, 0.008 from the first.
    for (Vec2 p : points_)
        if (usable_.empty() || Vec2::Distance(usable_.back(), p) >= kMinSegment)
            usable_.push_back(p);
    if (usable_.size() < 2) {
        Log::Warning("EdgeCollider2D on " + gameObject().Path() +
                     " has no shape: fewer than 2 distinct points");
        usable_.clear();
    }
}

void EdgeCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    for (size_t i = 0; i + 1 < usable_.size(); ++i)
        out.push_back(
            {ColliderShape::Kind::Segment, {usable_[i] + offset(), usable_[i + 1] + offset()}});
}

void EdgeCollider2D::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("points", points_);
    // Reading fills points_ without going through SetPoints().
    if (r.Reading()) Clean();
}

}  // namespace vh
