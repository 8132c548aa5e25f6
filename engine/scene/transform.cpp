/*
 * Converts between local and world poses by recursing through the parents, with nothing cached, so
 * a changed parent shows at the next read. The cost grows with depth, and the parent chain must
 * not contain a cycle.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/game_object.hpp"

namespace vh {

const Transform* Transform::ParentTransform() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform : nullptr;
}

// Scales, rotates, then translates; z is only offset. With position (10, 0), rotation 180 and
// scale 2, local (1, 0) becomes (2, 0), then (-2, 0), then (8, 0).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 pos = Position();
    Vec2 scale = LossyScale();
    Vec2 v = Rotate({local.x * scale.x, local.y * scale.y}, Rotation());
    return {pos.x + v.x, pos.y + v.y, pos.z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 pos = Position();
    Vec2 scale = LossyScale();
    Vec2 v = Rotate({world.x - pos.x, world.y - pos.y}, -Rotation());
    // Undoes the steps of TransformPoint in reverse order. An axis with zero scale cannot be
    // inverted and yields 0 instead of a division by zero.
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0, world.z - pos.z};
}

Vec3 Transform::Position() const {
    const Transform* p = ParentTransform();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = ParentTransform();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

// Angles add up without wrapping: a parent at 270 and a local 180 give 450.
float Transform::Rotation() const {
    const Transform* p = ParentTransform();
    return p ? p->Rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = ParentTransform();
    localRotation = p ? worldDegrees - p->Rotation() : worldDegrees;
}

Vec2 Transform::LossyScale() const {
    const Transform* p = ParentTransform();
    if (!p) return localScale;
    Vec2 ps = p->LossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y};
}

Vec2 Transform::Right() const {
    return Rotate({1, 0}, Rotation());
}

}  // namespace vh
