/*
 * Holds the hinge's settings and reports changes, but never makes or removes the Box2D joint
 * itself. A change sets dirty_ here and marks the PhysicsWorld, whose next Sync passes the work to
 * JointSync.
 */
#include "engine/physics/hinge_joint2d.hpp"

#include <box2d/b2_revolute_joint.h>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

void JointAngleLimits::Reflect(Reflector& r) {
    r.Field("min", min);
    r.Field("max", max);
}

HingeJoint2D::~HingeJoint2D() {
    if (physics_) physics_->Withdraw(*this);
}

void HingeJoint2D::OnEnable() {
    // Enlisted once and kept through disabling. Without physics in the world it stays unlisted
    // until a PhysicsWorld is created and takes it in.
    if (!physics_)
        if (PhysicsWorld* p = PhysicsWorld::Of(world())) p->Enlist(*this);
    SettingsChanged();
}

void HingeJoint2D::OnDisable() {
    SettingsChanged();
}

void HingeJoint2D::SettingsChanged() {
    dirty_ = true;
    if (physics_) physics_->MarkDirty();
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_.Reset(body);
    // A new body lifts the block left by a lost one.
    connectedLost_ = false;
    SettingsChanged();
}

void HingeJoint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    SettingsChanged();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    // Only a joint made from now on is configured again; switching it off keeps the anchor.
    autoConfigure_ = autoConfigure;
}

float HingeJoint2D::jointAngle() const {
    // Sign and unit both differ from Box2D: 0.5 rad there reads as about -28.6 degrees here.
    return joint_ ? -static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kRadToDeg : 0.f;
}

void HingeJoint2D::Reflect(Reflector& r) {
    r.Field("connectedBody", connectedBody_);
    r.Field("anchor", anchor_);
    r.Field("connectedAnchor", connectedAnchor_);
    r.Field("autoConfigureConnectedAnchor", autoConfigure_);
    r.Field("enableCollision", enableCollision_);
    r.Field("useLimits", useLimits_);
    r.Field("limits", limits_);
    if (r.Reading()) SettingsChanged();
}

}  // namespace vh
