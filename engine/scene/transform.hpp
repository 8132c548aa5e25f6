#pragma once
// Pose of a scene object: local position (with z for depth ordering), rotation about
// the view axis in degrees, and scale, relative to the parent. World values are
// computed through the parent chain on demand.
#include "engine/math/vec.hpp"

namespace vh {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition{};
    float localRotation = 0;  // degrees
    Vec2 localScale{1, 1};

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3{world, Position().z}); }
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;

    // Local point of this transform -> world, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Direction of the local +x axis in world space.
    Vec2 Right() const;

    GameObject& gameObject() const { return owner_; }

  private:
    const Transform* ParentTransform() const;
    GameObject& owner_;
};

}  // namespace vh
