#pragma once
// Pose of an object in the frame of an ancestor's body: position and rotation in that
// body's unscaled local space, and the object's full world scale. Computed from the
// local transforms only, so an unchanged hierarchy gives bit-identical results.
#include <vector>

#include "engine/math/vec.hpp"

namespace vh {

class GameObject;

struct BodyFrame {
    Vec2 position{};
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};

    bool operator==(const BodyFrame&) const = default;
    // A point in the object's local units -> the body's local space.
    Vec2 Apply(Vec2 local) const;
};

// World pose of an object in one walk down its parent chain (the transform's own
// accessors walk the chain again for every level).
struct WorldPose {
    Vec2 position{};
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
};
WorldPose PoseOf(const GameObject& object);
// Puts object at a world position and rotation, under a parent whose pose is parent (the
// identity for a root), as Transform::SetPosition and SetRotation would (z stays); returns
// the object's world pose then.
WorldPose PlaceAt(GameObject& object, const WorldPose& parent, Vec2 position, float rotation);

// Frame of object in the body on bodyObject (an ancestor or the object itself). chain
// receives the objects from object up to, not including, bodyObject.
BodyFrame FrameInBody(const GameObject& object, const GameObject& bodyObject,
                      std::vector<const GameObject*>& chain);

// Whether object still hangs below bodyObject through chain (nullptr: chain to a root).
bool ChainIntact(const GameObject& object, const GameObject* bodyObject,
                 const std::vector<const GameObject*>& chain);

}  // namespace vh
