/*
 * Hands one contact event to the behaviours on both sides. DeliverContactEvent() runs SendSide()
 * for a and then b, which describes the contact from that side and passes it to SendTo() for the
 * collider's object and, if different, its body's object. Handlers may destroy or deactivate
 * things, so liveness is tested again before each call.
 */
#include "engine/physics/event_delivery.hpp"

#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {
namespace {

using Kind = ContactEvents::Kind;

bool Alive(const Ref<Collider>& c) {
    return c && !c->gameObject().IsDestroyed();
}

bool StillLive(const ContactEvents::Event& e) {
    return Alive(e.a) && Alive(e.b);
}

Collision MakeCollision(const ContactEvents::Event& e, Collider& self, Collider& other,
                        bool selfIsA) {
    Collision c;
    c.collider = &other;
    c.rigidbody = other.attachedRigidbody();
    c.ownCollider = &self;
    // Velocity of the other side as seen from self: with A at (3, 0) and B at (1, 0), A gets (-2,
    // 0) and B gets (2, 0).
    c.relativeVelocity = selfIsA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
    // p is a copy, so flipping its normal for side a leaves the event intact for side b.
    for (ContactPoint2D p : e.points) {
        if (selfIsA) p.normal = -p.normal;  // the manifold's normal points from a to b
        c.contacts.push_back(p);
    }
    return c;
}

void Call(Behaviour& b, const ContactEvents::Event& e, Collider& other, const Collision& col) {
    switch (e.kind) {
        case Kind::TriggerEnter:
            b.OnTriggerEnter(other);
            break;
        case Kind::TriggerExit:
            b.OnTriggerExit(other);
            break;
        case Kind::CollisionEnter:
            b.OnCollisionEnter(col);
            break;
        case Kind::CollisionExit:
            b.OnCollisionExit(col);
            break;
    }
}

void SendTo(GameObject& target, const ContactEvents::Event& e, Collider& other,
            const Collision& col) {
    if (!target.activeInHierarchy()) return;
    // A handler may add or remove components: walk a snapshot of weak references.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& c : target.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(b);
    for (const Ref<Behaviour>& ref : behaviours) {
        if (!StillLive(e)) return;
        Behaviour* b = ref.get();
        if (b && target.activeInHierarchy()) Call(*b, e, other, col);
    }
}

void SendSide(const ContactEvents::Event& e, bool sideA) {
    if (!StillLive(e)) return;
    Collider& self = sideA ? *e.a : *e.b;
    Collider& other = sideA ? *e.b : *e.a;
    // Stays empty for triggers, whose handlers take the collider alone.
    Collision col;
    bool solid = e.kind == Kind::CollisionEnter || e.kind == Kind::CollisionExit;
    if (solid) col = MakeCollision(e, self, other, sideA);
    Ref<GameObject> owner(&self.gameObject());
    Rigidbody2D* rb = self.attachedRigidbody();
    // Null when the body sits on the collider's own object, which would otherwise be told twice.
    Ref<GameObject> bodyOwner(rb && &rb->gameObject() != owner.get() ? &rb->gameObject() : nullptr);
    SendTo(*owner, e, other, col);
    if (bodyOwner && StillLive(e)) SendTo(*bodyOwner, e, other, col);
}

}  // namespace

void DeliverContactEvent(const ContactEvents::Event& event) {
    SendSide(event, true);
    SendSide(event, false);
}

}  // namespace vh
