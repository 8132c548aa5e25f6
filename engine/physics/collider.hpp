#pragma once
// Base of the 2D colliders. A collider becomes fixtures of the nearest body at or above
// its object (a Rigidbody2D on the object or an ancestor); with none, it gets a static
// body of its own. Its shape follows its object's pose relative to that body and its
// world scale. Fixtures carry the object's layer, which the layer collision matrix and
// query masks test.
//
// Enabling or disabling the collider (SetEnabled) or its object (SetActive) adds or
// removes its fixtures. Triggers (sensors) overlap without pushing; their begin/end
// arrive as OnTriggerEnter/OnTriggerExit, solid contacts as OnCollisionEnter/Exit,
// delivered after the physics step to the behaviours on the collider's object and on
// its body's object. Each collider pair gets one enter and one exit, however many
// fixtures either has.
//
// Changes made through the setters take effect at the next physics step or query.
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/physics/body_frame.hpp"
#include "engine/physics/bounds.hpp"
#include "engine/physics/collider_shape.hpp"
#include "engine/physics/pose_stamp.hpp"
#include "engine/scene/component.hpp"

class b2Body;
class b2Fixture;

namespace vh {

class ColliderSync;
class PhysicsWorld;
class Rigidbody2D;

class Collider : public Behaviour {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // Shift of the shape in the object's local units.
    Vec2 offset() const { return offset_; }
    // Material: density (kg/m^2, used by bodies with useAutoMass), friction, bounciness.
    float density() const { return density_; }
    void SetDensity(float density);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }

    // The body whose fixtures this collider makes; null when it has a static body of its
    // own or is not in the physics world.
    Rigidbody2D* attachedRigidbody() const;
    // True while the collider has fixtures in the physics world (its body simulated).
    bool InWorld() const;

    bool OverlapPoint(Vec2 worldPoint) const;
    // World box around the fixtures; a zero box at the object when not in the world.
    Bounds bounds() const;
    // Nearest point of the collider to worldPoint (worldPoint itself when inside).
    Vec2 ClosestPoint(Vec2 worldPoint) const;
    // Currently in contact (trigger overlap or solid touch) with other / any collider on
    // a layer in layerMask.
    bool IsTouching(const Collider& other) const;
    bool IsTouchingLayers(unsigned layerMask = ~0u) const;

    // Geometry in the object's local units, offset applied (for the physics world).
    virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Subclasses call this when their geometry changes.
    void ShapeChanged();

  private:
    friend class ColliderSync;
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vec2 offset_{};
    float density_ = 1;
    float friction_ = 0.4f;
    float bounciness_ = 0;

    PhysicsWorld* physics_ = nullptr;  // set while enlisted
    b2Body* body_ = nullptr;           // the body the fixtures belong to
    b2Body* ownBody_ = nullptr;        // the static body of its own, if any
    Rigidbody2D* attachedTo_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    // What the fixtures were built from; a difference means an update.
    std::vector<const GameObject*> chain_;  // this object up to the body's object (own: root)
    BodyFrame frame_;
    PoseStamp stamp_;  // of what frame_ (own body: its pose) was worked out from
    int builtLayer_ = 0;
    bool reportedDegenerate_ = false;
    bool dirty_ = true;
};

}  // namespace vh
