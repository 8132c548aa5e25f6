#include "engine/physics/contact_refresh.hpp"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/body_sync.hpp"

namespace vh {
namespace {

// Box2D keeps the refresh of one contact (b2Contact::Update, what its Collide() runs on
// every contact) to its contact manager; a derived class may name it.
struct ContactAccess : b2Contact {
    static void Refresh(b2Contact& contact, b2ContactListener* listener) {
        (contact.*&ContactAccess::Update)(listener);
    }
};

bool Same(const b2Transform& a, const b2Transform& b) {
    return a.p == b.p && a.q.s == b.q.s && a.q.c == b.q.c;
}

// As Box2D's own refresh: contacts of sleeping or static bodies only are left alone.
bool Active(const b2Body* body) {
    return body->IsAwake() && body->GetType() != b2_staticBody;
}

}  // namespace

void ContactRefresh::Begin(const std::vector<Rigidbody2D*>& bodies) {
    before_.clear();
    for (Rigidbody2D* rb : bodies) {
        const b2Body* b = BodySync::BodyOf(*rb);
        if (b && b->IsEnabled() && b->GetType() != b2_staticBody)
            before_.push_back({b, b->GetTransform()});
    }
}

void ContactRefresh::End() {
    auto& contacts = const_cast<b2ContactManager&>(world_.GetContactManager());
    // Pairs whose boxes came to overlap in the step or since.
    contacts.FindNewContacts();
    FindStale();
    before_.clear();
    if (stale_.size() == 1) {
        ContactAccess::Refresh(*stale_.front(), contacts.m_contactListener);
        return;
    }
    // In the world's order: which of a collider pair's fixture pairs begins or ends first
    // decides its enter and exit.
    size_t left = stale_.size();
    for (b2Contact* c = world_.GetContactList(); c && left > 0; c = c->GetNext()) {
        if (!std::binary_search(stale_.begin(), stale_.end(), c)) continue;
        ContactAccess::Refresh(*c, contacts.m_contactListener);
        --left;
    }
}

// Contacts with an awake side that moved, or with a side that moved, or not touching.
void ContactRefresh::FindStale() {
    stale_.clear();
    for (const Before& b : before_) {
        bool moved = !Same(b.body->GetTransform(), b.pose);
        if (!moved && !Active(b.body)) continue;
        for (const b2ContactEdge* e = b.body->GetContactList(); e; e = e->next) {
            bool stale = moved ? Active(b.body) || Active(e->other) : !e->contact->IsTouching();
            if (stale) stale_.push_back(e->contact);
        }
    }
    // A contact is met from both of its sides.
    std::sort(stale_.begin(), stale_.end());
    stale_.erase(std::unique(stale_.begin(), stale_.end()), stale_.end());
}

}  // namespace vh
