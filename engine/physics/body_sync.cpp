/*
 * Carries state between components and their Box2D bodies around each physics step. Sync consumes
 * the dirty flags to make bodies and apply settings; BeforeStep brings moved transforms, pending
 * forces and move targets into the bodies; AfterStep restores velocities, holds frozen axes and
 * writes poses back. The synced pose and stamp on a component record what both sides last agreed
 * on, which is how a write by game code is told from one made here. The list behind InWorld is a
 * cache, so code that makes, enables, disables or destroys a body has to mark it stale.
 */
#include "engine/physics/body_sync.hpp"

#include <algorithm>

#include "engine/physics/b2_convert.hpp"
#include "engine/physics/body_frame.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {
namespace {

// Any value besides Kinematic and Static gives a dynamic body.
b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

int Depth(const GameObject& o) {
    int depth = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

// Only the pointers are cleared, so a component that outlives this object does not keep one to a
// body of the world; the bodies themselves are not destroyed here.
BodySync::~BodySync() {
    for (Rigidbody2D* rb : bodies_) rb->body_ = nullptr;
}

// Enlisting again adds no second entry but still marks the settings dirty, so the next Sync
// applies them.
void BodySync::Enlist(Rigidbody2D& rb) {
    if (std::find(bodies_.begin(), bodies_.end(), &rb) == bodies_.end()) bodies_.push_back(&rb);
    rb.settingsDirty_ = true;
    inWorldStale_ = true;
}

void BodySync::Forget(Rigidbody2D& rb) {
    std::erase(bodies_, &rb);
    inWorldStale_ = true;
    std::erase_if(movers_, [&](const Mover& m) { return m.rb == &rb; });
}

b2Body* BodySync::BodyOf(const Rigidbody2D& rb) {
    return rb.body_;
}

// The reference is to the cache itself, so its contents change when a later call rebuilds it.
const std::vector<Rigidbody2D*>& BodySync::InWorld() {
    if (inWorldStale_) {
        inWorld_.clear();
        for (Rigidbody2D* rb : bodies_)
            if (rb->body_ && rb->body_->IsEnabled()) inWorld_.push_back(rb);
        inWorldStale_ = false;
    }
    return inWorld_;
}

bool BodySync::Sync() {
    returned_.clear();
    bool created = false;
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->settingsDirty_) continue;
        // Cleared even for an inactive component without a body, which is then passed over until
        // something, such as Enlist, marks it dirty again.
        rb->settingsDirty_ = false;
        if (rb->body_) {
            Apply(*rb);
        } else if (rb->IsActiveAndEnabled()) {
            Create(*rb);
            created = true;
        }
    }
    return created;
}

void BodySync::Create(Rigidbody2D& rb) {
    WorldPose pose = PoseOf(rb.gameObject());
    Vec2 pos = pose.position;
    float rot = pose.rotation;
    b2BodyDef def;
    def.type = ToB2(rb.bodyType_);
    def.position = ToB2(pos);
    def.angle = ToB2Angle(rot);
    def.enabled = false;  // Apply switches it on with the rest of the settings
    rb.body_ = world_.CreateBody(&def);
    rb.syncedPosition_ = pos;
    rb.syncedRotation_ = rot;
    rb.syncedStamp_.Take(rb.gameObject());
    rb.frozenPosition_ = pos;
    Apply(rb);
    rb.body_->SetLinearVelocity(ToB2(rb.velocity_));
    rb.body_->SetAngularVelocity(ToB2Angle(rb.angularVelocity_));
}

void BodySync::Apply(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (b->GetType() != ToB2(rb.bodyType_)) b->SetType(ToB2(rb.bodyType_));
    bool frozenY = HasFlag(rb.constraints_, RigidbodyConstraints::FreezePositionY);
    // With Y frozen, gravity would still add speed inside the step, between the resets in
    // BeforeStep and AfterStep, so it is switched off.
    b->SetGravityScale(frozenY ? 0.f : rb.gravityScale_);
    b->SetLinearDamping(rb.linearDrag_);
    b->SetAngularDamping(rb.angularDrag_);
    b->SetBullet(rb.bullet_);
    if (b->IsFixedRotation() != rb.freezeRotation()) b->SetFixedRotation(rb.freezeRotation());
    bool enabled = rb.simulated_ && rb.IsActiveAndEnabled();
    if (enabled && !b->IsEnabled()) {
        // The transform may have moved while the body was out of the world. Without this the
        // shapes would come back at the old place, and a kinematic body would sweep from there to
        // the new one.
        TakeOverTransform(rb);
        b->SetEnabled(true);
        returned_.push_back(&rb);
        inWorldStale_ = true;
    } else if (!enabled && b->IsEnabled()) {
        b->SetEnabled(false);
        inWorldStale_ = true;
    }
    // Comes after the type change, because a body that is not dynamic is left alone there.
    ApplyMass(rb);
}

void BodySync::ApplyMass(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures' densities, so repeated calls do not scale an already scaled
    // mass. This result stands when the mass is automatic or not positive.
    b->ResetMassData();
    if (rb.useAutoMass_ || rb.mass_ <= 0) return;
    b2MassData md;
    b->GetMassData(&md);
    // Keep the shape's distribution of inertia, scaled to the requested mass.
    float offsetSq = b2Dot(md.center, md.center);
    float ratio = md.mass > 0 ? rb.mass_ / md.mass : 0.f;
    // Box2D gives the inertia about the body's origin, so the share due to the centre's offset is
    // taken off before scaling and added back for the new mass. Mass 2, inertia 10 and a centre 1
    // away leave 8; at mass 6 that becomes 8 * 3 + 6 = 30.
    float centralI = md.I - md.mass * offsetSq;
    md.I = centralI * ratio + rb.mass_ * offsetSq;
    md.mass = rb.mass_;
    b->SetMassData(&md);
}

void BodySync::TakeOverTransform(Rigidbody2D& rb) {
    WorldPose pose = PoseOf(rb.gameObject());
    Vec2 pos = pose.position;
    float rot = pose.rotation;
    rb.body_->SetTransform(ToB2(pos), ToB2Angle(rot));
    rb.syncedPosition_ = pos;
    rb.syncedRotation_ = rot;
    rb.syncedStamp_.Take(rb.gameObject());
    // AfterStep pins the frozen axes to this point.
    rb.frozenPosition_ = pos;
}

void BodySync::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    world_.DestroyBody(rb.body_);
    rb.body_ = nullptr;
    inWorldStale_ = true;
    // AfterStep calls through the body_ of each mover, which is now null for this one.
    std::erase_if(movers_, [&](const Mover& m) { return m.rb == &rb; });
}

void BodySync::TakeOverMove(Rigidbody2D& rb) {
    GameObject& o = rb.gameObject();
    WorldPose pose = PoseOf(o);
    Vec2 pos = pose.position;
    float rot = pose.rotation;
    // A changed stamp alone does not prove a move, so the values decide. Exact comparison works
    // because the synced pose was composed from the same transforms.
    if (pos != rb.syncedPosition_ || rot != rb.syncedRotation_) {
        // A kinematic body moved by game code travels there during the step, so it
        // carries and pushes what it meets; anything else jumps.
        if (rb.bodyType_ == BodyType::Kinematic && !rb.hasMoveTarget_ && !rb.hasMoveRotation_) {
            rb.movePosition_ = pos;
            rb.moveRotation_ = rot;
            rb.hasMoveTarget_ = rb.hasMoveRotation_ = true;
        } else {
            // With a move request already waiting, a kinematic body jumps too, and StartMove then
            // heads for the requested target from the new place.
            rb.body_->SetTransform(ToB2(pos), ToB2Angle(rot));
            rb.frozenPosition_ = pos;
        }
        rb.syncedPosition_ = pos;
        rb.syncedRotation_ = rot;
    }
    rb.syncedStamp_.Take(o);
}

void BodySync::BeforeStep(float dt) {
    movers_.clear();
    for (Rigidbody2D* rb : InWorld()) {
        b2Body* b = rb->body_;
        // Goes first because it may set the move target that StartMove reads below.
        if (!rb->syncedStamp_.Matches(rb->gameObject())) TakeOverMove(*rb);
        ApplyPending(*rb);
        if ((rb->hasMoveTarget_ || rb->hasMoveRotation_) && dt > 0) StartMove(*rb, dt);
        rb->hasMoveTarget_ = rb->hasMoveRotation_ = false;

        bool frozenX = HasFlag(rb->constraints_, RigidbodyConstraints::FreezePositionX);
        bool frozenY = HasFlag(rb->constraints_, RigidbodyConstraints::FreezePositionY);
        // Follows the impulses and moves, whose speed along a frozen axis would otherwise enter
        // the step. Forces act only during the step, so AfterStep has to hold the axis again.
        if (frozenX || frozenY) {
            b2Vec2 v = b->GetLinearVelocity();
            if (frozenX) v.x = 0;
            if (frozenY) v.y = 0;
            b->SetLinearVelocity(v);
        }
    }
}

void BodySync::ApplyPending(Rigidbody2D& rb) {
    if (rb.pendingForce_ == Vec2{} && rb.pendingTorque_ == 0 && rb.pendingImpulse_ == Vec2{} &&
        rb.pendingAngularImpulse_ == 0)
        return;
    b2Body* b = rb.body_;
    if (rb.pendingForce_ != Vec2{}) b->ApplyForceToCenter(ToB2(rb.pendingForce_), true);
    if (rb.pendingTorque_ != 0) b->ApplyTorque(rb.pendingTorque_, true);
    if (rb.pendingImpulse_ != Vec2{}) b->ApplyLinearImpulseToCenter(ToB2(rb.pendingImpulse_), true);
    if (rb.pendingAngularImpulse_ != 0) b->ApplyAngularImpulse(rb.pendingAngularImpulse_, true);
    // Each push counts once; left in place it would be applied again on the next step.
    rb.pendingForce_ = rb.pendingImpulse_ = {};
    rb.pendingTorque_ = rb.pendingAngularImpulse_ = 0;
}

void BodySync::StartMove(Rigidbody2D& rb, float dt) {
    b2Body* b = rb.body_;
    // Saved after ApplyPending, so an impulse given to a dynamic body before this step survives
    // the restore.
    movers_.push_back({&rb, b->GetLinearVelocity(), b->GetAngularVelocity()});
    b2Vec2 v = b->GetLinearVelocity();
    float w = b->GetAngularVelocity();
    // A target 0.1 m away with dt 0.02 needs 5 m/s.
    if (rb.hasMoveTarget_) v = (1.f / dt) * (ToB2(rb.movePosition_) - b->GetPosition());
    if (rb.hasMoveRotation_) w = (ToB2Angle(rb.moveRotation_) - b->GetAngle()) / dt;
    b->SetLinearVelocity(v);
    b->SetAngularVelocity(w);
    b->SetAwake(true);
}

void BodySync::AfterStep() {
    // Restored before the frozen axes are handled, so a saved velocity along one of them is zeroed
    // as well.
    for (const Mover& m : movers_) {
        m.rb->body_->SetLinearVelocity(m.velocity);
        m.rb->body_->SetAngularVelocity(m.angularVelocity);
    }
    writeOrder_.clear();
    for (Rigidbody2D* rb : InWorld()) {
        b2Body* b = rb->body_;
        // Sleeping bodies have not moved; their transforms still hold their pose.
        if (b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        bool frozenX = HasFlag(rb->constraints_, RigidbodyConstraints::FreezePositionX);
        bool frozenY = HasFlag(rb->constraints_, RigidbodyConstraints::FreezePositionY);
        if (frozenX || frozenY) {
            b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
            if (frozenX) p.x = rb->frozenPosition_.x, v.x = 0;
            if (frozenY) p.y = rb->frozenPosition_.y, v.y = 0;
            // SetTransform also updates the shapes in the broad phase, so it is called only when
            // the body drifted off a frozen axis.
            if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
            b->SetLinearVelocity(v);
        }
        writeOrder_.push_back({Depth(rb->gameObject()), static_cast<int>(writeOrder_.size()), rb});
    }
    // Parents first, so a child body's pose is not shifted by its parent's write.
    std::sort(writeOrder_.begin(), writeOrder_.end(), [](const WriteBack& a, const WriteBack& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.index < b.index;
    });
    for (const WriteBack& w : writeOrder_) {
        Rigidbody2D* rb = w.rb;
        GameObject& o = rb->gameObject();
        // One walk up the parents: the parent's pose places the object and gives its pose.
        WorldPose parent = o.parent() ? PoseOf(*o.parent()) : WorldPose{};
        WorldPose written =
            PlaceAt(o, parent, FromB2(rb->body_->GetPosition()), rb->body_->GetAngle() * kRadToDeg);
        // Stores the pose as the transform now gives it, not Box2D's numbers. Going through the
        // parent's scale and rotation can round differently, and TakeOverMove would take that
        // difference for a move by game code.
        rb->syncedPosition_ = written.position;
        rb->syncedRotation_ = written.rotation;
        // Taken after the write, and after those of bodies higher up, or the next BeforeStep would
        // see these writes as changes.
        rb->syncedStamp_.Take(o);
    }
}

}  // namespace vh
