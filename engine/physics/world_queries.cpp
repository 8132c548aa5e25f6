/*
 * Answers point, circle and ray queries by letting the Box2D world report fixtures and filtering
 * each one in a callback. The overlap queries search a small box, then test the exact shape. The
 * ray queries first collect the colliders around the origin through OverlapPoint, because a Box2D
 * ray does not report a polygon or circle it starts inside, and cast only after that. Fixtures are
 * turned into colliders on the way out, so a collider built from several fixtures is listed once.
 */
#include "engine/physics/world_queries.hpp"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <functional>

#include "engine/physics/b2_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/fixture_link.hpp"

namespace vh {
namespace {

// Gives the query box of a point some extent, and widens the box of a circle, which may have
// radius 0.
constexpr float kPointBox = 1e-4f;
constexpr float kMinCast = 1e-5f;  // Box2D asserts on a ray without length

// The value visit returns steers the query: true goes on to the next fixture, false ends it.
class AabbVisitor : public b2QueryCallback {
  public:
    explicit AabbVisitor(std::function<bool(b2Fixture&)> visit) : visit_(std::move(visit)) {}
    bool ReportFixture(b2Fixture* f) override { return visit_(*f); }

  private:
    std::function<bool(b2Fixture&)> visit_;
};

// The value visit returns steers the cast: -1 skips the fixture, a fraction clips the ray there, 1
// keeps its full length.
class RayVisitor : public b2RayCastCallback {
  public:
    explicit RayVisitor(std::function<float(b2Fixture&, const b2Vec2&, const b2Vec2&, float)> visit)
        : visit_(std::move(visit)) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        return visit_(*f, point, normal, fraction);
    }

  private:
    std::function<float(b2Fixture&, const b2Vec2&, const b2Vec2&, float)> visit_;
};

// distance is the length of the whole ray, not of the hit: fraction 0.25 on a ray of 8 gives a hit
// distance of 2.
RaycastHit2D MakeHit(Collider& c, Vec2 point, Vec2 normal, float fraction, float distance) {
    return {&c, c.attachedRigidbody(), point, normal, fraction * distance, fraction};
}

bool Contains(const std::vector<Collider*>& list, const Collider* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

}  // namespace

bool WorldQueries::Accepts(const b2Fixture& f, unsigned layerMask) const {
    // Layer n is bit n of the mask: layer 3 passes with mask 8, not with mask 4.
    return ((layerMask >> FixtureLayer(&f)) & 1u) && (hitTriggers || !f.IsSensor());
}

std::vector<Collider*> WorldQueries::OverlapPoint(Vec2 point, unsigned layerMask,
                                                  bool firstOnly) const {
    std::vector<Collider*> found;
    b2Vec2 p = ToB2(point);
    AabbVisitor visitor([&](b2Fixture& f) {
        Collider* c = ColliderOf(&f);
        // The query goes by bounding boxes, so TestPoint has the last word. Box2D answers false
        // there for edges and chains, which therefore never contain a point.
        if (Accepts(f, layerMask) && !Contains(found, c) && f.TestPoint(p)) found.push_back(c);
        return !(firstOnly && !found.empty());
    });
    b2AABB box{p - b2Vec2(kPointBox, kPointBox), p + b2Vec2(kPointBox, kPointBox)};
    world_.QueryAABB(&visitor, box);
    return found;
}

std::vector<Collider*> WorldQueries::OverlapCircle(Vec2 center, float radius, unsigned layerMask,
                                                   bool firstOnly) const {
    std::vector<Collider*> found;
    b2CircleShape circle;
    // A negative radius counts as 0.
    circle.m_radius = std::max(radius, 0.f);
    b2Transform at(ToB2(center), b2Rot(0));
    AabbVisitor visitor([&](b2Fixture& f) {
        Collider* c = ColliderOf(&f);
        if (!Accepts(f, layerMask) || Contains(found, c)) return true;
        // A chain is tested child by child; the first overlap settles it, and the break keeps the
        // collider from being added twice.
        for (int32 child = 0; child < f.GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(&circle, 0, f.GetShape(), child, at, f.GetBody()->GetTransform())) {
                found.push_back(c);
                break;
            }
        }
        return !(firstOnly && !found.empty());
    });
    b2Vec2 r(circle.m_radius + kPointBox, circle.m_radius + kPointBox);
    world_.QueryAABB(&visitor, b2AABB{at.p - r, at.p + r});
    return found;
}

std::vector<RaycastHit2D> WorldQueries::OriginHits(Vec2 origin, Vec2 direction, unsigned layerMask,
                                                   bool firstOnly) const {
    std::vector<RaycastHit2D> hits;
    // Origin hits have fraction and distance 0, and a normal that points back against the ray.
    for (Collider* c : OverlapPoint(origin, layerMask, firstOnly))
        hits.push_back(MakeHit(*c, origin, -direction, 0, 0));
    return hits;
}

RaycastHit2D WorldQueries::Raycast(Vec2 origin, Vec2 direction, float distance,
                                   unsigned layerMask) const {
    Vec2 dir = direction.Normalized();
    // Comes before the checks on the ray, so an origin inside a collider is answered even with no
    // direction or almost no distance. With several such colliders it is whichever the query
    // reports first.
    auto inside = OriginHits(origin, dir, layerMask, true);
    if (!inside.empty()) return inside.front();
    if (dir == Vec2{} || distance < kMinCast) return {};
    RaycastHit2D best;
    RayVisitor visitor(
        [&](b2Fixture& f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
            if (!Accepts(f, layerMask)) return -1.f;
            // Fractions refer to the unclipped ray even after earlier hits have shortened it, so
            // multiplying by the full distance stays right. Fixtures arrive in no order of
            // distance, but the clipping means a later report is no farther than best.
            best = MakeHit(*ColliderOf(&f), FromB2(point), FromB2(normal), fraction, distance);
            return fraction;  // only nearer hits from now on
        });
    world_.RayCast(&visitor, ToB2(origin), ToB2(origin + dir * distance));
    return best;
}

std::vector<RaycastHit2D> WorldQueries::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   unsigned layerMask) const {
    Vec2 dir = direction.Normalized();
    std::vector<RaycastHit2D> hits = OriginHits(origin, dir, layerMask, false);
    // Entries below this index are origin hits; a fixture of the same collider met farther along
    // does not replace them.
    const size_t insideCount = hits.size();
    if (dir != Vec2{} && distance >= kMinCast) {
        RayVisitor visitor(
            [&](b2Fixture& f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
                if (!Accepts(f, layerMask)) return -1.f;
                Collider* c = ColliderOf(&f);
                auto same = std::find_if(hits.begin(), hits.end(),
                                         [&](const RaycastHit2D& h) { return h.collider == c; });
                RaycastHit2D hit = MakeHit(*c, FromB2(point), FromB2(normal), fraction, distance);
                // One entry per collider, the nearest: if its fixtures are reported at 6 and then
                // 4, the entry for 6 is overwritten by the one for 4.
                if (same == hits.end())
                    hits.push_back(hit);
                else if (same - hits.begin() >= static_cast<long>(insideCount) &&
                         hit.distance < same->distance)
                    *same = hit;
                // Clipping here would lose the colliders farther along.
                return 1.f;
            });
        world_.RayCast(&visitor, ToB2(origin), ToB2(origin + dir * distance));
    }
    // Origin hits sit at distance 0 and were added first, so the stable sort keeps them in front.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance < b.distance;
    });
    return hits;
}

}  // namespace vh
