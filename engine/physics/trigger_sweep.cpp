#include "engine/physics/trigger_sweep.hpp"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "engine/physics/body_sync.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collider_sync.hpp"
#include "engine/physics/contact_events.hpp"
#include "engine/physics/fixture_link.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace vh {
namespace {

constexpr float kMinRayLengthSq = 1e-10f;

bool HasTrigger(const b2Body& body) {
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        if (f->IsSensor()) return true;
    return false;
}

// Points of the fixture's shape, in body space, whose paths cover its sweep.
void AddSamplePoints(const b2Fixture& f, b2Vec2 localDir, std::vector<b2Vec2>& out) {
    const b2Shape* shape = f.GetShape();
    switch (shape->GetType()) {
        case b2Shape::e_polygon: {
            auto* poly = static_cast<const b2PolygonShape*>(shape);
            out.push_back(poly->m_centroid);
            out.insert(out.end(), poly->m_vertices, poly->m_vertices + poly->m_count);
            break;
        }
        case b2Shape::e_circle: {
            auto* circle = static_cast<const b2CircleShape*>(shape);
            b2Vec2 side = circle->m_radius * b2Vec2(-localDir.y, localDir.x);
            out.push_back(circle->m_p);
            out.push_back(circle->m_p + side);
            out.push_back(circle->m_p - side);
            out.push_back(circle->m_p + circle->m_radius * localDir);
            break;
        }
        case b2Shape::e_edge: {
            auto* edge = static_cast<const b2EdgeShape*>(shape);
            out.push_back(edge->m_vertex1);
            out.push_back(edge->m_vertex2);
            out.push_back(0.5f * (edge->m_vertex1 + edge->m_vertex2));
            break;
        }
        default:
            break;
    }
}

bool JoinedWithoutCollision(const b2Body& a, const b2Body* b) {
    for (const b2JointEdge* je = a.GetJointList(); je; je = je->next)
        if (je->other == b && !je->joint->GetCollideConnected()) return true;
    return false;
}

// Whether the sweep of self may report other at all (what a contact between them needs).
bool MayMeet(const b2Fixture& self, b2Fixture& other, b2ContactFilter* filter) {
    const b2Body& body = *self.GetBody();
    const b2Body* otherBody = other.GetBody();
    if (otherBody == &body || ColliderOf(&other) == ColliderOf(&self)) return false;
    if (body.GetType() != b2_dynamicBody && otherBody->GetType() != b2_dynamicBody) return false;
    if (JoinedWithoutCollision(body, otherBody)) return false;
    return !filter || filter->ShouldCollide(const_cast<b2Fixture*>(&self), &other);
}

// Nearest hit of the ray from..to on any child of f, as a fraction of the ray.
bool NearestHit(const b2Fixture& f, b2Vec2 from, b2Vec2 to, float& fraction) {
    bool hit = false;
    for (int32 child = 0; child < f.GetShape()->GetChildCount(); ++child) {
        b2RayCastOutput out;
        if (!f.RayCast(&out, {from, to, 1}, child)) continue;
        fraction = hit ? std::min(fraction, out.fraction) : out.fraction;
        hit = true;
    }
    return hit;
}

// Every fixture whose box overlaps the query box, once each.
class FixturesInBox : public b2QueryCallback {
  public:
    explicit FixturesInBox(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        // A fixture of several children is reported once per child box.
        if (std::find(out_.begin(), out_.end(), f) == out_.end()) out_.push_back(f);
        return true;
    }

  private:
    std::vector<b2Fixture*>& out_;
};

bool SamePair(const ContactEvents::Event& e, const Collider& a, const Collider& b) {
    return (e.a.get() == &a && e.b.get() == &b) || (e.a.get() == &b && e.b.get() == &a);
}

}  // namespace

void TriggerSweep::Begin(const std::vector<Rigidbody2D*>& bodies) {
    starts_.clear();
    firstEvent_ = events_.queue().size();
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = BodySync::BodyOf(*rb);
        if (b && rb->bullet() && b->IsEnabled() && b->GetType() != b2_staticBody && HasTrigger(*b))
            starts_.push_back({b, b->GetTransform()});
    }
}

void TriggerSweep::End() {
    for (const Start& s : starts_) Sweep(*s.body, s.pose);
    starts_.clear();
    auto& queue = events_.queue();
    std::stable_sort(queue.begin() + static_cast<long>(std::min(firstEvent_, queue.size())),
                     queue.end(), [](const auto& x, const auto& y) { return x.order < y.order; });
}

void TriggerSweep::Sweep(b2Body& body, const b2Transform& from) {
    const b2Transform& to = body.GetTransform();
    std::vector<Collider*> selves;
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        Collider* c = ColliderOf(f);
        if (f->IsSensor() && std::find(selves.begin(), selves.end(), c) == selves.end())
            selves.push_back(c);
    }
    for (Collider* self : selves) SweepCollider(*self, from, to);
}

void TriggerSweep::SweepCollider(Collider& self, const b2Transform& from, const b2Transform& to) {
    b2Vec2 localDir = b2MulT(from.q, to.p - from.p);
    localDir.Normalize();
    // The rays: each sample point of each fixture, from its start pose to its end pose.
    rays_.clear();
    b2AABB box{b2Vec2(b2_maxFloat, b2_maxFloat), b2Vec2(-b2_maxFloat, -b2_maxFloat)};
    for (b2Fixture* f : ColliderSync::FixturesOf(self)) {
        samples_.clear();
        AddSamplePoints(*f, localDir, samples_);
        for (const b2Vec2& s : samples_) {
            b2Vec2 p1 = b2Mul(from, s), p2 = b2Mul(to, s);
            if (b2DistanceSquared(p1, p2) < kMinRayLengthSq) continue;
            rays_.push_back({f, p1, p2});
            box.lowerBound = b2Min(box.lowerBound, b2Min(p1, p2));
            box.upperBound = b2Max(box.upperBound, b2Max(p1, p2));
        }
    }
    if (rays_.empty()) return;
    // One query for the whole sweep; each ray is then tested against what it found. A
    // fixture a ray hits lies in the box, so this finds what casting each ray would.
    candidates_.clear();
    FixturesInBox query(candidates_);
    world_.QueryAABB(&query, box);
    b2ContactFilter* filter = world_.GetContactManager().m_contactFilter;
    crossed_.clear();
    for (b2Fixture* other : candidates_) {
        Crossed found{ColliderOf(other)};
        for (const Ray& ray : rays_) {
            if (!MayMeet(*ray.fixture, *other, filter)) continue;
            float fraction = 0;
            if (NearestHit(*other, ray.from, ray.to, fraction)) found.Enter(fraction);
            // Backwards from the end pose: where the path last leaves it.
            if (NearestHit(*other, ray.to, ray.from, fraction)) found.ExitBack(fraction);
        }
        if (found.entered || found.exited) Add(found);
    }
    // In the order of the colliders' addresses, as the events have always been queued.
    std::sort(crossed_.begin(), crossed_.end(),
              [](const Crossed& a, const Crossed& b) { return a.other < b.other; });
    auto& queue = events_.queue();
    for (const Crossed& c : crossed_) {
        float enter = c.entered ? c.enter : 0.f;
        float exit = c.exited ? 1.f - c.exitBack : 1.f;
        bool reported = false;
        for (size_t i = firstEvent_; i < queue.size(); ++i) {
            if (!SamePair(queue[i], self, *c.other)) continue;
            queue[i].order = queue[i].IsEnter() ? enter : exit;
            reported = true;
        }
        if (!reported && c.entered && !events_.Touching(self, *c.other))
            events_.QueueCrossing(self, *c.other, enter, std::max(enter, exit));
    }
}

void TriggerSweep::Crossed::Enter(float fraction) {
    enter = entered ? std::min(enter, fraction) : fraction;
    entered = true;
}

void TriggerSweep::Crossed::ExitBack(float fraction) {
    exitBack = exited ? std::min(exitBack, fraction) : fraction;
    exited = true;
}

// A collider of several fixtures is met once per fixture.
void TriggerSweep::Add(const Crossed& found) {
    for (Crossed& c : crossed_) {
        if (c.other != found.other) continue;
        if (found.entered) c.Enter(found.enter);
        if (found.exited) c.ExitBack(found.exitBack);
        return;
    }
    crossed_.push_back(found);
}

}  // namespace vh
