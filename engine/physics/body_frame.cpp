/*
 * Composes 2D poses along the parent chain: a local position is scaled, turned and added to the
 * parent's, rotations add up and scales multiply per axis. PoseOf does this from the root,
 * FrameInBody from a body's own origin, and PlaceAt inverts it to store a world pose in local
 * values.
 */
#include "engine/physics/body_frame.hpp"

#include "engine/scene/game_object.hpp"

namespace vh {
namespace {
// Most objects are not turned; skipping the trigonometry gives the same result.
Vec2 Turn(Vec2 v, float degrees) {
    return degrees == 0 ? v : Rotate(v, degrees);
}

// Same composition as Transform::TransformPoint.
WorldPose Compose(const WorldPose& parent, const Transform& t) {
    WorldPose pose;
    // A local (1, 0) under a parent at (10, 0), turned 90 degrees and scaled by 2, lands at (10,
    // 2).
    pose.position = parent.position +
                    Turn({t.localPosition.x * parent.scale.x, t.localPosition.y * parent.scale.y},
                         parent.rotation);
    pose.rotation = parent.rotation + t.localRotation;
    pose.scale = {parent.scale.x * t.localScale.x, parent.scale.y * t.localScale.y};
    return pose;
}
}  // namespace

Vec2 BodyFrame::Apply(Vec2 local) const {
    return position + Turn({local.x * scale.x, local.y * scale.y}, rotation);
}

WorldPose PoseOf(const GameObject& object) {
    return Compose(object.parent() ? PoseOf(*object.parent()) : WorldPose{}, object.transform);
}

WorldPose PlaceAt(GameObject& object, const WorldPose& parent, Vec2 position, float rotation) {
    Transform& t = object.transform;
    if (!object.parent()) {
        t.localPosition = Vec3{position, t.localPosition.z};
        t.localRotation = rotation;
    } else {
        // Same arithmetic as Transform::InverseTransformPoint.
        Vec2 v = Rotate(position - parent.position, -parent.rotation);
        // A parent axis scaled to zero cannot be inverted; 0 keeps the local value finite.
        t.localPosition.x = parent.scale.x != 0 ? v.x / parent.scale.x : 0;
        t.localPosition.y = parent.scale.y != 0 ? v.y / parent.scale.y : 0;
        t.localRotation = rotation - parent.rotation;
    }
    // Composed from the stored values instead of echoing the arguments, so rounding is included
    // and a later PoseOf of the untouched hierarchy gives the same numbers.
    return Compose(parent, t);
}

BodyFrame FrameInBody(const GameObject& object, const GameObject& bodyObject,
                      std::vector<const GameObject*>& chain) {
    chain.clear();
    for (const GameObject* o = &object; o && o != &bodyObject; o = o->parent()) chain.push_back(o);
    // Same composition as Transform::TransformPoint, from the body down to the object.
    BodyFrame frame;
    // The body's space is unscaled, so its scale goes into the positions: a child at local x 3
    // under a body scaled by 2 sits at 6.
    frame.scale = PoseOf(bodyObject).scale;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform& t = (*it)->transform;
        frame.position += Turn(
            {t.localPosition.x * frame.scale.x, t.localPosition.y * frame.scale.y}, frame.rotation);
        frame.rotation += t.localRotation;
        frame.scale = {frame.scale.x * t.localScale.x, frame.scale.y * t.localScale.y};
    }
    return frame;
}

bool ChainIntact(const GameObject& object, const GameObject* bodyObject,
                 const std::vector<const GameObject*>& chain) {
    const GameObject* o = &object;
    // Stored pointers are only compared, not followed; if the live chain is shorter, o is null and
    // the comparison fails before its parent is read.
    for (const GameObject* expected : chain) {
        if (o != expected) return false;
        o = o->parent();
    }
    return o == bodyObject;
}

}  // namespace vh
