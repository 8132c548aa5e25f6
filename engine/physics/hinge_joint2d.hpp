#pragma once
// Revolute joint: pins this object's body (a Rigidbody2D on the same object is
// required) to connectedBody, or to a point in the world when there is none, so it can
// only turn about the anchor.
//
// anchor: in this object's local units. connectedAnchor: in connectedBody's object's
// local units, or world coordinates without a connected body. With
// autoConfigureConnectedAnchor (the default) connectedAnchor is computed when the joint
// is made, so that it matches anchor in its current pose. Disabling the joint (or its
// object) removes it; enabling makes it again.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

class b2Joint;

namespace vh {

class JointSync;
class PhysicsWorld;
class Rigidbody2D;

struct JointAngleLimits {
    float min = 0;  // degrees, relative to the pose at which the joint was made
    float max = 0;
    void Reflect(Reflector& r);
};

class HingeJoint2D : public Behaviour {
  public:
    ~HingeJoint2D() override;

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);
    bool enableCollision() const { return enableCollision_; }
    bool useLimits() const { return useLimits_; }
    JointAngleLimits limits() const { return limits_; }

    // True while the joint exists in the physics world.
    bool InWorld() const { return joint_ != nullptr; }
    // Angle of this body relative to the connected one since the joint was made, degrees.
    float jointAngle() const;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class JointSync;
    friend class PhysicsWorld;
    void SettingsChanged();

    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConfigure_ = true;
    bool enableCollision_ = false;
    bool useLimits_ = false;
    JointAngleLimits limits_;

    PhysicsWorld* physics_ = nullptr;
    b2Joint* joint_ = nullptr;
    bool connectedLost_ = false;  // the connected body went away: no joint until a new one
    bool dirty_ = true;
};

}  // namespace vh
