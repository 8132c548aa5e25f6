#pragma once
// A physics body on its object. Colliders on the object and on its children without a
// body of their own become its fixtures. Units: metres, seconds, kilograms; angles in
// degrees (counter-clockwise), angular velocity in degrees per second.
//
// The body and the object's transform follow each other: every physics step first takes
// over transforms moved by game code (a dynamic or static body is teleported there; a
// kinematic body moves there during the step, pushing what it meets), then steps, then
// writes the body's pose back to the transform (z is kept).
//
// Settings may be changed at any time outside the physics step (never from a Box2D
// callback; the events the behaviours receive are delivered after the step, so changing
// bodies from event handlers is fine). A disabled Rigidbody2D or an inactive object
// takes the body out of the world, like simulated = false.
//
// bullet: continuous collision for fast bodies. Solid fixtures get Box2D's bullet sweep;
// trigger fixtures on a bullet body get the engine's sweep: each step the path of every
// trigger fixture is cast (rays from its centre and corners, start pose to end pose),
// and every collider crossed gets its enter event (and its exit, if the body is past it
// by the end of the step), in order along the path. So a spear at 40 m/s with 0.02 s
// steps never skips a 0.2 m trigger or thin ground.
#include "engine/math/vec.hpp"
#include "engine/physics/pose_stamp.hpp"
#include "engine/scene/component.hpp"

class b2Body;

namespace vh {

class BodySync;
class Collider;
class PhysicsWorld;

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

// Flags; combine with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,  // rotation stays free
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Force: newtons applied over the next step. Impulse: newton-seconds applied at once.
enum class ForceMode { Force, Impulse };

class Rigidbody2D : public Behaviour {
  public:
    ~Rigidbody2D() override;

    BodyType bodyType() const { return bodyType_; }
    void SetBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }

    // Off: the body and its fixtures leave the world (no contacts, no queries, no
    // events; touching pairs get their exit); the transform alone decides the pose.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    bool bullet() const { return bullet_; }
    void SetBullet(bool bullet);

    // Mass in kg (default 1). With useAutoMass the colliders' densities decide instead.
    float mass() const;
    bool useAutoMass() const { return useAutoMass_; }
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Velocity damping per second.
    float linearDrag() const { return linearDrag_; }
    float angularDrag() const { return angularDrag_; }

    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const {
        return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation);
    }
    void SetFreezeRotation(bool freeze);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Pose of the body (the transform's world pose while out of the world).
    Vec2 position() const;
    float rotation() const;
    // Teleport: the body and the transform jump there now.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    // Moves there during the next step (kinematic bodies push what they meet).
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);  // N*m or N*m*s

    Vec2 worldCenterOfMass() const;

    bool IsAwake() const;
    // One of its colliders is in contact with other / with a collider on a layer in mask.
    bool IsTouching(const Collider& other) const;
    bool IsTouchingLayers(unsigned layerMask = ~0u) const;
    // True while the body is in the physics world.
    bool InWorld() const;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class BodySync;
    friend class PhysicsWorld;
    void SettingsChanged();

    BodyType bodyType_ = BodyType::Dynamic;
    bool simulated_ = true;
    bool bullet_ = false;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;

    PhysicsWorld* physics_ = nullptr;  // set while enlisted
    b2Body* body_ = nullptr;
    // Kept while there is no body yet, applied when it is made.
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    Vec2 pendingForce_{};
    float pendingTorque_ = 0;
    Vec2 pendingImpulse_{};
    float pendingAngularImpulse_ = 0;
    // Pose last written to or read from the transform; a difference is a game-code move.
    Vec2 syncedPosition_{};
    float syncedRotation_ = 0;
    PoseStamp syncedStamp_;  // of the transforms both were read from
    Vec2 frozenPosition_{};
    bool hasMoveTarget_ = false;
    Vec2 movePosition_{};
    bool hasMoveRotation_ = false;
    float moveRotation_ = 0;
    bool settingsDirty_ = true;
};

}  // namespace vh
