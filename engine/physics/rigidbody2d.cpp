/*
 * Keeps a body's settings and passes its motion to Box2D. Settings are stored and flagged through
 * SettingsChanged for the physics world to apply later, while velocities, teleports and forces go
 * straight to the b2Body when there is one to take them. Getters prefer the live body and fall
 * back to the stored fields or the transform. InWorld decides between the two for poses and
 * forces, because a body can exist yet be disabled.
 */
#include "engine/physics/rigidbody2d.hpp"

#include <box2d/b2_body.h>

#include "engine/physics/b2_convert.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/physics_world_impl.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {
Rigidbody2D::~Rigidbody2D() {
    if (physics_) physics_->Withdraw(*this);
}

void Rigidbody2D::OnEnable() {
    // Enlists only once; OnDisable doesn't withdraw, so enabling again just marks the settings as
    // changed.
    if (!physics_)
        if (PhysicsWorld* p = PhysicsWorld::Of(world())) p->Enlist(*this);
    SettingsChanged();
}

void Rigidbody2D::OnDisable() {
    SettingsChanged();
}

// Two flags: one marks this body as needing its settings applied, the other tells the world there
// is work. Without a world the first simply stays set.
void Rigidbody2D::SettingsChanged() {
    settingsDirty_ = true;
    if (physics_) physics_->MarkDirty();
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType_ = type;
    SettingsChanged();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    SettingsChanged();
}

void Rigidbody2D::SetBullet(bool bullet) {
    bullet_ = bullet;
    SettingsChanged();
}

// Box2D reports zero mass for static and kinematic bodies, so those return the configured value.
float Rigidbody2D::mass() const {
    return body_ && body_->GetType() == b2_dynamicBody ? body_->GetMass() : mass_;
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    SettingsChanged();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    // Freezing holds the body where it is at this call, so every change of constraints,
    // SetFreezeRotation included, takes a new position.
    frozenPosition_ = position();
    SettingsChanged();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Clears just the rotation bit, so FreezeAll (7) becomes FreezePosition (3) when freeze is
    // false.
    int flags =
        static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints::FreezeRotation);
    if (freeze) flags |= static_cast<int>(RigidbodyConstraints::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints>(flags));
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

// Stored even when a body exists, and passed on even while that body is disabled.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(ToB2Angle(degreesPerSecond));
}

Vec2 Rigidbody2D::position() const {
    return InWorld() ? FromB2(body_->GetPosition()) : transform().Position().xy();
}

float Rigidbody2D::rotation() const {
    return InWorld() ? body_->GetAngle() * kRadToDeg : transform().Rotation();
}

void Rigidbody2D::SetPosition(Vec2 position) {
    transform().SetPosition(position);
    // Read back from the transform, so that rounding on the way through a parent isn't later taken
    // for a move by game code.
    syncedPosition_ = transform().Position().xy();
    syncedStamp_.Clear();  // the rotation may be older
    frozenPosition_ = position;
    // A teleport cancels a pending MovePosition, which would otherwise drag the body away in the
    // next step; a pending MoveRotation stays.
    hasMoveTarget_ = false;
    if (body_) body_->SetTransform(ToB2(position), body_->GetAngle());
}

void Rigidbody2D::SetRotation(float degrees) {
    transform().SetRotation(degrees);
    syncedRotation_ = transform().Rotation();
    // The stamp covers position and rotation together, and only the rotation was refreshed here.
    syncedStamp_.Clear();
    hasMoveRotation_ = false;
    if (body_) body_->SetTransform(body_->GetPosition(), ToB2Angle(degrees));
}

// In the world this only records a target, and the last call before the step wins. Out of the
// world it teleports at once.
void Rigidbody2D::MovePosition(Vec2 position) {
    if (!InWorld()) return SetPosition(position);
    movePosition_ = position;
    hasMoveTarget_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!InWorld()) return SetRotation(degrees);
    moveRotation_ = degrees;
    hasMoveRotation_ = true;
}

// Out of the world, forces and impulses add up in separate sums, as Box2D treats them differently.
// In the world, the true argument wakes a sleeping body.
void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (!InWorld()) {
        (mode == ForceMode::Force ? pendingForce_ : pendingImpulse_) += force;
    } else if (mode == ForceMode::Force) {
        body_->ApplyForceToCenter(ToB2(force), true);
    } else {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!InWorld()) {
        // Only the linear part is collected here; worldPoint is dropped and adds no torque.
        AddForce(force, mode);
    } else if (mode == ForceMode::Force) {
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    } else {
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (!InWorld()) {
        (mode == ForceMode::Force ? pendingTorque_ : pendingAngularImpulse_) += torque;
    } else if (mode == ForceMode::Force) {
        body_->ApplyTorque(torque, true);
    } else {
        body_->ApplyAngularImpulse(torque, true);
    }
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    return InWorld() ? FromB2(body_->GetWorldCenter()) : position();
}

bool Rigidbody2D::IsAwake() const {
    return InWorld() && body_->IsAwake();
}

bool Rigidbody2D::InWorld() const {
    return body_ && body_->IsEnabled();
}

// Walks every collider of the world and keeps those attached to this body, which takes in child
// objects' colliders; the cost grows with the world, not with the body.
bool Rigidbody2D::IsTouching(const Collider& other) const {
    if (!physics_) return false;
    for (const Collider* c : physics_->impl().colliders.colliders())
        if (c->attachedRigidbody() == this && c->IsTouching(other)) return true;
    return false;
}

bool Rigidbody2D::IsTouchingLayers(unsigned layerMask) const {
    if (!physics_) return false;
    for (const Collider* c : physics_->impl().colliders.colliders())
        if (c->attachedRigidbody() == this && c->IsTouchingLayers(layerMask)) return true;
    return false;
}

void Rigidbody2D::Reflect(Reflector& r) {
    r.Field("bodyType", bodyType_);
    r.Field("simulated", simulated_);
    r.Field("bullet", bullet_);
    r.Field("mass", mass_);
    r.Field("useAutoMass", useAutoMass_);
    r.Field("gravityScale", gravityScale_);
    r.Field("linearDrag", linearDrag_);
    r.Field("angularDrag", angularDrag_);
    r.Field("constraints", constraints_);
    // Reading writes the fields directly, past the setters, so the change is flagged once here for
    // all of them.
    if (r.Reading()) SettingsChanged();
}

}  // namespace vh
