/*
 * Builds, updates and removes the Box2D fixtures of the enlisted colliders. CheckChanges compares
 * built colliders with the frame, chain, layer and stamp recorded at their last build and raises
 * dirty_; Sync then runs Build on the dirty ones, which reuses their fixtures where it can and
 * otherwise recreates them. Bodies that gain, lose or change fixtures collect in massChanged_ and
 * are handled together at the end of Sync. Box2D forbids creating or destroying bodies and
 * fixtures during a step, so that work belongs outside it.
 */
#include "engine/physics/collider_sync.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/b2_convert.hpp"
#include "engine/physics/body_sync.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/fixture_link.hpp"
#include "engine/physics/fixture_shapes.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {
namespace {

// Nearest Rigidbody2D with a body at or above the collider's object.
Rigidbody2D* BodyAbove(const Collider& c) {
    // A Rigidbody2D that has no b2Body is passed over and the search continues upwards.
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        if (auto* rb = o->GetComponent<Rigidbody2D>(); rb && BodySync::BodyOf(*rb)) return rb;
    return nullptr;
}

void ChainToRoot(const GameObject& object, std::vector<const GameObject*>& chain) {
    chain.clear();
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
}

}  // namespace

int FixtureLayer(const b2Fixture* f) {
    return ColliderSync::LayerOf(*ColliderOf(f));
}

// Clears only the colliders' pointers; the Box2D objects stay with their world. Being dirty, a
// collider that is enlisted again is built afresh.
ColliderSync::~ColliderSync() {
    for (Collider* c : colliders_) {
        c->fixtures_.clear();
        c->body_ = c->ownBody_ = nullptr;
        c->attachedTo_ = nullptr;
        c->dirty_ = true;
    }
}

const std::vector<b2Fixture*>& ColliderSync::FixturesOf(const Collider& c) {
    return c.fixtures_;
}
int ColliderSync::LayerOf(const Collider& c) {
    return c.builtLayer_;
}

void ColliderSync::Enlist(Collider& c) {
    if (std::find(colliders_.begin(), colliders_.end(), &c) == colliders_.end())
        colliders_.push_back(&c);
    c.dirty_ = true;
}

void ColliderSync::Forget(Collider& c) {
    RemoveFixtures(c);
    ReleaseOwnBody(c);
    std::erase(colliders_, &c);
}

bool ColliderSync::CheckChanges() {
    bool any = false;
    for (Collider* c : colliders_) {
        // Colliders on a disabled body are compared in Sync once it returns. The loop does not
        // stop at the first change, because Outdated also moves static bodies and each needs its
        // turn.
        if (!c->dirty_ && c->body_ && c->body_->IsEnabled()) c->dirty_ = Outdated(*c);
        any = any || c->dirty_;
    }
    return any;
}

// A matching stamp skips the full comparison. The layer is tested separately, as it can change
// while the pose stays put.
bool ColliderSync::Outdated(Collider& c) {
    return (!c.stamp_.Matches(c.gameObject()) && Changed(c)) ||
           c.gameObject().layer != c.builtLayer_;
}

bool ColliderSync::Changed(Collider& c) {
    const GameObject& obj = c.gameObject();
    const GameObject* home = c.attachedTo_ ? &c.attachedTo_->gameObject() : nullptr;
    if (c.ownBody_) {
        WorldPose pose = PoseOf(obj);
        // Moving or turning the object only carries the static body along, but a new scale needs
        // new geometry.
        if (!ChainIntact(obj, nullptr, c.chain_) || pose.scale != c.frame_.scale) return true;
        b2Vec2 pos = ToB2(pose.position);
        float angle = ToB2Angle(pose.rotation);
        if (pos != c.ownBody_->GetPosition() || angle != c.ownBody_->GetAngle())
            c.ownBody_->SetTransform(pos, angle);
    } else {
        std::vector<const GameObject*> chain;
        // home is not null here: callers check body_ first, and a body that is not the collider's
        // own belongs to attachedTo_.
        if (!ChainIntact(obj, home, c.chain_) || FrameInBody(obj, *home, chain) != c.frame_)
            return true;
    }
    // Reached only when the fixtures still fit; the fresh stamp spares the next check the same
    // comparison.
    c.stamp_.Take(obj, home);
    return false;
}

void ColliderSync::Sync(bool rehome, const std::vector<const Rigidbody2D*>& returned) {
    for (Collider* c : colliders_) {
        // Example: a collider on its own static body has a null attachedTo_. When a parent gains a
        // Rigidbody2D with a body, BodyAbove returns that one, the two differ and the collider is
        // rebuilt there.
        if (rehome && !c->dirty_ && c->IsActiveAndEnabled() && BodyAbove(*c) != c->attachedTo_)
            c->dirty_ = true;
        if (!c->dirty_ && c->body_ && !returned.empty() &&
            std::find(returned.begin(), returned.end(), c->attachedTo_) != returned.end())
            c->dirty_ = Outdated(*c);
        if (c->dirty_) Build(*c);
    }
    // Several colliders can queue one body: B, A, B is sorted and reduced to A, B, so each gets
    // ApplyMass once, after all builds.
    std::sort(massChanged_.begin(), massChanged_.end());
    massChanged_.erase(std::unique(massChanged_.begin(), massChanged_.end()), massChanged_.end());
    for (Rigidbody2D* rb : massChanged_) BodySync::ApplyMass(*rb);
    massChanged_.clear();
}

void ColliderSync::Build(Collider& c) {
    c.dirty_ = false;
    if (!c.IsActiveAndEnabled()) {
        RemoveFixtures(c);
        ReleaseOwnBody(c);
        return;
    }
    const GameObject& obj = c.gameObject();
    Rigidbody2D* rb = BodyAbove(c);
    std::vector<const GameObject*> chain;
    BodyFrame frame = FrameInBody(obj, rb ? rb->gameObject() : obj, chain);
    // Without a body above, the world pose depends on each ancestor, so the chain has to run to
    // the root.
    if (!rb) ChainToRoot(obj, chain);
    std::vector<ColliderShape> pieces;
    c.BuildShapes(pieces);
    int dropped = 0;
    auto shapes = MakeFixtureShapes(pieces, frame, dropped);
    // Once per spell: an animation may hold an object at zero scale for a while.
    if (dropped > 0 && !c.reportedDegenerate_)
        Log::Warning("Collider on " + obj.Path() + ": " + std::to_string(dropped) +
                     " piece(s) without area or length at this scale are left out");
    c.reportedDegenerate_ = dropped > 0;

    // Null when the collider needs a static body of its own and has none yet; it is created
    // further down.
    b2Body* target = rb ? BodySync::BodyOf(*rb) : c.ownBody_;
    // Where the body must be: its own static body goes where the object is.
    b2Vec2 at = target ? target->GetPosition() : b2Vec2_zero;
    float angle = target ? target->GetAngle() : 0;
    if (!rb) {
        WorldPose pose = PoseOf(obj);
        at = ToB2(pose.position);
        angle = ToB2Angle(pose.rotation);
    }
    // A changed trigger flag rules out reuse: destroying the fixtures ends their contacts as the
    // old kind, and the new ones begin as the new kind.
    bool sameKind = target && c.body_ == target && !c.fixtures_.empty() &&
                    c.fixtures_.front()->IsSensor() == c.isTrigger_;
    if (sameKind && ReplaceShapesInPlace(c.fixtures_, shapes)) {
        for (b2Fixture* f : c.fixtures_) {
            f->SetDensity(c.density_);
            f->SetFriction(c.friction_);
            f->SetRestitution(c.bounciness_);
        }
        // Refilter flags existing contacts for another filter check. FixtureLayer answers from
        // builtLayer_, which must hold the new layer by then.
        if (obj.layer != c.builtLayer_) {
            c.builtLayer_ = obj.layer;
            for (b2Fixture* f : c.fixtures_) f->Refilter();
        }
        // Also refreshes the fixtures' boxes in the broad phase.
        target->SetTransform(at, angle);
        if (rb) massChanged_.push_back(rb);
    } else {
        // ownBody_ survives this call, so a collider that still has no Rigidbody2D reuses its
        // static body.
        RemoveFixtures(c);
        if (rb) {
            ReleaseOwnBody(c);
        } else if (!c.ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = at;
            def.angle = angle;
            c.ownBody_ = world_.CreateBody(&def);
            target = c.ownBody_;
        } else if (at != target->GetPosition() || angle != target->GetAngle()) {
            target->SetTransform(at, angle);
        }
        c.builtLayer_ = obj.layer;
        for (const auto& shape : shapes) {
            b2FixtureDef def;
            // CreateFixture clones the shape, so the local shapes may be freed when Build returns.
            def.shape = shape.get();
            def.density = c.density_;
            def.friction = c.friction_;
            def.restitution = c.bounciness_;
            def.isSensor = c.isTrigger_;
            def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
            c.fixtures_.push_back(target->CreateFixture(&def));
        }
        c.body_ = target;
        if (rb) massChanged_.push_back(rb);
    }
    // Recorded even if no piece was usable, so a collider without fixtures is built again when its
    // scale recovers.
    c.attachedTo_ = rb;
    c.frame_ = frame;
    c.chain_ = std::move(chain);
    c.stamp_.Take(obj, rb ? &rb->gameObject() : nullptr);
}

void ColliderSync::RemoveFixtures(Collider& c) {
    if (c.body_) {
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
        if (c.attachedTo_) massChanged_.push_back(c.attachedTo_);
    }
    c.fixtures_.clear();
    c.body_ = c.ownBody_;
    c.attachedTo_ = nullptr;
}

// RemoveFixtures must have run before this: DestroyBody frees the fixtures still on the body, and
// fixtures_ would keep pointing at them.
void ColliderSync::ReleaseOwnBody(Collider& c) {
    if (!c.ownBody_) return;
    world_.DestroyBody(c.ownBody_);
    if (c.body_ == c.ownBody_) c.body_ = nullptr;
    c.ownBody_ = nullptr;
}

void ColliderSync::DetachFrom(const Rigidbody2D& rb) {
    for (Collider* c : colliders_) {
        if (c->attachedTo_ != &rb) continue;
        RemoveFixtures(*c);
        c->dirty_ = true;
    }
    // The removals above queue rb again, so erasing it must follow the loop; otherwise the next
    // Sync would call ApplyMass on it.
    std::erase(massChanged_, &rb);
}

void ColliderSync::Refilter(int layerA, int layerB) {
    for (Collider* c : colliders_)
        if (c->builtLayer_ == layerA || c->builtLayer_ == layerB)
            for (b2Fixture* f : c->fixtures_) f->Refilter();
}

}  // namespace vh
