/*
 * Keeps an outline and the convex pieces cut from it in step: whatever replaces points_ must be
 * followed by Split, because BuildShapes reads only pieces_.
 */
#include "engine/physics/polygon_collider2d.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/polygon_split.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

// points_ is declared before pieces_, so the default square already exists when it is split here;
// it is convex and gives one piece of 4 points.
PolygonCollider2D::PolygonCollider2D() : pieces_(SplitPolygon(points_).pieces) {}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    Split();
    ShapeChanged();
}

void PolygonCollider2D::Split() {
    PolygonSplit split = SplitPolygon(points_);
    pieces_ = std::move(split.pieces);
    const std::string who = gameObject().Path();
    if (!split.problem.empty())
        Log::Warning("PolygonCollider2D on " + who + " has no shape: " + split.problem);
    else if (split.concave)
        Log::Info("PolygonCollider2D on " + who + " is concave; cut into " +
                  std::to_string(pieces_.size()) + " triangles");
}

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    for (const auto& piece : pieces_) {
        ColliderShape shape{ColliderShape::Kind::Polygon, piece};
        // Shifts the copy, so pieces_ stay free of the offset and a new offset needs no new split.
        for (Vec2& p : shape.points) p += offset();
        out.push_back(std::move(shape));
    }
}

void PolygonCollider2D::Reflect(Reflector& r) {
    Collider::Reflect(r);
    r.Field("points", points_);
    if (r.Reading()) Split();
}

}  // namespace vh
