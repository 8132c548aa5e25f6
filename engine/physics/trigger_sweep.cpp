#include "engine/physics/trigger_sweep.hpp"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <map>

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

// Nearest hit per collider along one ray.
class NearestPerCollider : public b2RayCastCallback {
  public:
    NearestPerCollider(const b2Fixture& self, b2ContactFilter* filter,
                       std::map<Collider*, float>& nearest)
        : self_(self), filter_(filter), nearest_(nearest) {}

    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
        const b2Body& body = *self_.GetBody();
        const b2Body* other = f->GetBody();
        if (other == &body || ColliderOf(f) == ColliderOf(&self_)) return -1;
        if (body.GetType() != b2_dynamicBody && other->GetType() != b2_dynamicBody) return -1;
        if (JoinedWithoutCollision(body, other)) return -1;
        if (filter_ && !filter_->ShouldCollide(const_cast<b2Fixture*>(&self_), f)) return -1;
        auto [it, added] = nearest_.try_emplace(ColliderOf(f), fraction);
        if (!added) it->second = std::min(it->second, fraction);
        return 1;  // keep going: every collider along the path counts
    }

  private:
    const b2Fixture& self_;
    b2ContactFilter* filter_;
    std::map<Collider*, float>& nearest_;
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
    b2ContactFilter* filter = world_.GetContactManager().m_contactFilter;
    std::map<Collider*, float> enters, exitsBack;  // backward fractions, from the end pose
    for (b2Fixture* f : ColliderSync::FixturesOf(self)) {
        std::vector<b2Vec2> samples;
        AddSamplePoints(*f, localDir, samples);
        for (const b2Vec2& s : samples) {
            b2Vec2 p1 = b2Mul(from, s), p2 = b2Mul(to, s);
            if (b2DistanceSquared(p1, p2) < kMinRayLengthSq) continue;
            NearestPerCollider forward(*f, filter, enters), backward(*f, filter, exitsBack);
            world_.RayCast(&forward, p1, p2);
            world_.RayCast(&backward, p2, p1);
        }
    }
    auto& queue = events_.queue();
    std::map<Collider*, float> all = enters;
    all.insert(exitsBack.begin(), exitsBack.end());
    for (const auto& [other, unused] : all) {
        auto in = enters.find(other);
        auto out = exitsBack.find(other);
        float enter = in != enters.end() ? in->second : 0.f;
        float exit = out != exitsBack.end() ? 1.f - out->second : 1.f;
        bool reported = false;
        for (size_t i = firstEvent_; i < queue.size(); ++i) {
            if (!SamePair(queue[i], self, *other)) continue;
            queue[i].order = queue[i].IsEnter() ? enter : exit;
            reported = true;
        }
        if (!reported && in != enters.end() && !events_.Touching(self, *other))
            events_.QueueCrossing(self, *other, enter, std::max(enter, exit));
    }
}

}  // namespace vh
