/*
 * Turns Box2D's contact callbacks, which come per fixture pair, into one enter and one exit per
 * collider pair. BeginContact and EndContact keep a count per pair in touching_ and queue an event
 * only when it leaves or returns to zero; the touching queries read the same map. Deliver later
 * hands the queued events out, outside the callbacks.
 */
#include "engine/physics/contact_events.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/b2_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/event_delivery.hpp"
#include "engine/physics/fixture_link.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

// Orders the pair by address, so (a, b) and (b, a) share one entry whichever way round Box2D
// reports them.
ContactEvents::PairKey ContactEvents::Key(const Collider* a, const Collider* b) {
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

void ContactEvents::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    // Two fixtures of one collider landing on another take the count 0, 1, 2: only the first step
    // queues an enter, and only the way back from 1 to 0 an exit.
    if (touching_[Key(a, b)]++ > 0) return;
    bool trigger = fa->IsSensor() || fb->IsSensor();
    Event e{trigger ? Kind::TriggerEnter : Kind::CollisionEnter, Ref<Collider>(a),
            Ref<Collider>(b)};
    if (!trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int count = contact->GetManifold()->pointCount;
        for (int i = 0; i < count; ++i)
            e.points.push_back({FromB2(wm.points[i]), FromB2(wm.normal), wm.separations[i]});
        // Without manifold points, the centre of mass of A's body stands in. Both velocities are
        // taken at this same point, so spin counts, and now, because the solver changes them
        // afterwards.
        b2Vec2 at = count > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
        e.velocityA = FromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
        e.velocityB = FromB2(fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
    }
    queue_.push_back(std::move(e));
}

void ContactEvents::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    auto it = touching_.find(Key(a, b));
    // An end with no recorded begin is ignored; the count is only lowered once the entry is found.
    if (it == touching_.end() || --it->second > 0) return;
    touching_.erase(it);
    bool trigger = fa->IsSensor() || fb->IsSensor();
    queue_.push_back(
        {trigger ? Kind::TriggerExit : Kind::CollisionExit, Ref<Collider>(a), Ref<Collider>(b)});
}

bool ContactEvents::Touching(const Collider& a, const Collider& b) const {
    return touching_.contains(Key(&a, &b));
}

bool ContactEvents::TouchingLayers(const Collider& c, unsigned layerMask) const {
    for (const auto& [key, count] : touching_) {
        const Collider* other = key.first == &c    ? key.second
                                : key.second == &c ? key.first
                                                   : nullptr;
        // Layer 3 with mask 8 gives 8 >> 3 = 1, a match.
        if (other && (layerMask >> other->gameObject().layer) & 1u) return true;
    }
    return false;
}

// Queues both events without adding to touching_, so the pair never shows up as touching on this
// account.
void ContactEvents::QueueCrossing(Collider& a, Collider& b, float enterOrder, float exitOrder) {
    Event enter{Kind::TriggerEnter, Ref<Collider>(&a), Ref<Collider>(&b)};
    enter.order = enterOrder;
    Event exit{Kind::TriggerExit, Ref<Collider>(&a), Ref<Collider>(&b)};
    exit.order = exitOrder;
    queue_.push_back(std::move(enter));
    queue_.push_back(std::move(exit));
}

void ContactEvents::Deliver() {
    std::vector<Event> batch;
    // Swapping first keeps the loop valid if a handler causes new events: they land in queue_ and
    // wait for the next Deliver.
    batch.swap(queue_);
    for (const Event& e : batch) DeliverContactEvent(e);
}

}  // namespace vh
