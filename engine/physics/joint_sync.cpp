/*
 * Mirrors enlisted hinge components as Box2D revolute joints. Sync() walks the list and hands
 * dirty or waiting ones to Build(), which drops the old joint and makes a new one if both bodies
 * exist. A component's joint_ and the joint in the world must go together, so DetachFrom() has to
 * run before a body is destroyed: Box2D deletes a body's joints with it.
 */
#include "engine/physics/joint_sync.hpp"

#include <box2d/b2_revolute_joint.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/physics/b2_convert.hpp"
#include "engine/physics/body_sync.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {
JointSync::JointSync(b2World& world) : world_(world) {
    b2BodyDef def;
    def.type = b2_staticBody;
    anchor_ = world_.CreateBody(&def);
}

JointSync::~JointSync() {
    for (HingeJoint2D* j : joints_) {
        j->joint_ = nullptr;
        j->dirty_ = true;
    }
}

void JointSync::Enlist(HingeJoint2D& j) {
    if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
    j.dirty_ = true;
}

void JointSync::Forget(HingeJoint2D& j) {
    Remove(j);
    std::erase(joints_, &j);
}

void JointSync::Sync(bool retry) {
    for (HingeJoint2D* j : joints_) {
        // Build() clears dirty_ even when a body was missing, so a retry is what brings such a
        // joint back; asking for the Rigidbody2D first avoids repeating the warning.
        bool waiting = retry && !j->joint_ && j->IsActiveAndEnabled() &&
                       j->gameObject().GetComponent<Rigidbody2D>();
        if (j->dirty_ || waiting) Build(*j);
    }
}

void JointSync::Remove(HingeJoint2D& j) {
    if (j.joint_) world_.DestroyJoint(j.joint_);
    j.joint_ = nullptr;
}

void JointSync::Build(HingeJoint2D& j) {
    j.dirty_ = false;
    Remove(j);
    if (!j.IsActiveAndEnabled() || j.connectedLost_) return;
    auto* own = j.gameObject().GetComponent<Rigidbody2D>();
    if (!own) {
        Log::Warning("HingeJoint2D on " + j.gameObject().Path() +
                     " needs a Rigidbody2D on the same object");
        return;
    }
    Rigidbody2D* other = j.connectedBody();
    b2Body* bodyA = BodySync::BodyOf(*own);
    b2Body* bodyB = other ? BodySync::BodyOf(*other) : anchor_;
    if (!bodyA || !bodyB || bodyA == bodyB) return;  // made once the bodies exist

    Vec2 worldAnchor = j.transform().TransformPoint(Vec3{j.anchor_}).xy();
    // Computed from the current pose and stored, so both anchors start at the same world point.
    if (j.autoConfigure_)
        j.connectedAnchor_ =
            other ? other->transform().InverseTransformPoint(Vec3{worldAnchor}).xy() : worldAnchor;
    Vec2 worldConnected = other ? other->transform().TransformPoint(Vec3{j.connectedAnchor_}).xy()
                                : j.connectedAnchor_;

    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = bodyA->GetLocalPoint(ToB2(worldAnchor));
    def.localAnchorB = bodyB->GetLocalPoint(ToB2(worldConnected));
    // Makes the present pose angle zero, which the limits are measured from.
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.collideConnected = j.enableCollision_;
    def.enableLimit = j.useLimits_;
    // Box2D measures the angle of B relative to A; ours is this body against the other.
    def.lowerAngle = -j.limits_.max * kDegToRad;
    // Negating swaps the ends, keeping lower below upper: min -30 and max 90 become -90 and 30
    // degrees.
    def.upperAngle = -j.limits_.min * kDegToRad;
    j.joint_ = world_.CreateJoint(&def);
}

void JointSync::DetachFrom(const Rigidbody2D& rb) {
    for (HingeJoint2D* j : joints_) {
        bool connected = j->connectedBody() == &rb;
        bool own = &j->gameObject() == &rb.gameObject();
        if (!connected && !own) continue;
        Remove(*j);
        // A joint that merely sits on rb's object stays eligible and can be rebuilt with a new
        // body.
        if (connected) j->connectedLost_ = true;
        j->dirty_ = true;
    }
}

}  // namespace vh
