/*
 * Turns collider pieces into Box2D shapes, then can write them over existing ones.
 * MakeFixtureShapes picks a maker by kind; the maker carries the points through the BodyFrame into
 * body space and returns null for a piece it rejects. The size checks run on the transformed
 * points, because scaling can flatten a piece that was fine in local units. ReplaceShapesInPlace
 * takes such a list and relies on it lining up with the fixtures index by index.
 */
#include "engine/physics/fixture_shapes.hpp"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/b2_convert.hpp"
#include "engine/physics/polygon_split.hpp"

namespace vh {
namespace {

// Floor for circle radii: a radius or scale of 0 still gives a circle of 0.0005, not a dropped
// piece.
constexpr float kMinRadius = 0.0005f;
// Box2D welds polygon points closer than this and asserts on a polygon without area.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;

std::unique_ptr<b2Shape> MakePolygon(const ColliderShape& piece, const BodyFrame& frame) {
    std::vector<b2Vec2> points;
    for (Vec2 p : piece.points) {
        b2Vec2 q = ToB2(frame.Apply(p));
        // Each point is compared with all points kept so far, not just its neighbour, so the count
        // tested below is what Box2D's own welding would leave.
        bool welded = std::any_of(points.begin(), points.end(), [&](const b2Vec2& o) {
            return b2DistanceSquared(o, q) < kWeldDistance * kWeldDistance;
        });
        if (!welded) points.push_back(q);
    }
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return nullptr;
    // Shoelace sum, twice the signed area: the unit square gives 0 + 1 + 1 + 0 = 2, so an area of
    // 1. A mirroring scale flips the sign, hence the fabs.
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i)
        area += b2Cross(points[i], points[(i + 1) % points.size()]);
    if (std::fabs(area) * 0.5f < kMinPolygonArea) return nullptr;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(points.data(), static_cast<int32>(points.size()));
    return shape;
}

std::unique_ptr<b2Shape> MakeCircle(const ColliderShape& piece, const BodyFrame& frame) {
    if (piece.points.empty()) return nullptr;
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = ToB2(frame.Apply(piece.points[0]));
    // Box2D has no ellipses, so the larger axis scale wins: radius 0.5 under scale (2, -3) becomes
    // 1.5.
    float scale = std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
    shape->m_radius = std::clamp(ToB2(std::fabs(piece.radius) * scale), kMinRadius, kMaxB2Value);
    return shape;
}

std::unique_ptr<b2Shape> MakeSegment(const ColliderShape& piece, const BodyFrame& frame) {
    if (piece.points.size() != 2) return nullptr;
    b2Vec2 a = ToB2(frame.Apply(piece.points[0])), b = ToB2(frame.Apply(piece.points[1]));
    if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) return nullptr;
    auto shape = std::make_unique<b2EdgeShape>();
    shape->SetTwoSided(a, b);
    return shape;
}

int VertexCount(const b2Shape& s) {
    return s.GetType() == b2Shape::e_polygon ? static_cast<const b2PolygonShape&>(s).m_count : 0;
}

}  // namespace

std::vector<std::unique_ptr<b2Shape>> MakeFixtureShapes(const std::vector<ColliderShape>& pieces,
                                                        const BodyFrame& frame, int& dropped) {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    dropped = 0;
    for (const ColliderShape& piece : pieces) {
        std::unique_ptr<b2Shape> shape;
        switch (piece.kind) {
            case ColliderShape::Kind::Polygon:
                shape = MakePolygon(piece, frame);
                break;
            case ColliderShape::Kind::Circle:
                shape = MakeCircle(piece, frame);
                break;
            case ColliderShape::Kind::Segment:
                shape = MakeSegment(piece, frame);
                break;
        }
        if (shape)
            shapes.push_back(std::move(shape));
        else
            ++dropped;
    }
    return shapes;
}

bool ReplaceShapesInPlace(const std::vector<b2Fixture*>& fixtures,
                          const std::vector<std::unique_ptr<b2Shape>>& shapes) {
    if (fixtures.size() != shapes.size()) return false;
    // All pairs are compared before anything is written, so a mismatch at the last fixture still
    // leaves the first one untouched.
    for (size_t i = 0; i < shapes.size(); ++i) {
        const b2Shape& old = *fixtures[i]->GetShape();
        if (old.GetType() != shapes[i]->GetType() || VertexCount(old) != VertexCount(*shapes[i]))
            return false;
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
        // The fixture keeps its own shape object and only the contents are copied, so the caller's
        // shapes may be freed afterwards.
        b2Shape* target = fixtures[i]->GetShape();
        switch (target->GetType()) {
            case b2Shape::e_polygon:
                *static_cast<b2PolygonShape*>(target) = static_cast<b2PolygonShape&>(*shapes[i]);
                break;
            case b2Shape::e_circle:
                *static_cast<b2CircleShape*>(target) = static_cast<b2CircleShape&>(*shapes[i]);
                break;
            case b2Shape::e_edge:
                *static_cast<b2EdgeShape*>(target) = static_cast<b2EdgeShape&>(*shapes[i]);
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace vh
