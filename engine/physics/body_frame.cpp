#include "engine/physics/body_frame.hpp"

#include "engine/scene/game_object.hpp"

namespace vh {

Vec2 BodyFrame::Apply(Vec2 local) const {
    return position + Rotate({local.x * scale.x, local.y * scale.y}, rotation);
}

BodyFrame FrameInBody(const GameObject& object, const GameObject& bodyObject,
                      std::vector<const GameObject*>& chain) {
    chain.clear();
    for (const GameObject* o = &object; o && o != &bodyObject; o = o->parent()) chain.push_back(o);
    // Same composition as Transform::TransformPoint, from the body down to the object.
    BodyFrame frame;
    frame.scale = bodyObject.transform.LossyScale();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Transform& t = (*it)->transform;
        frame.position += Rotate({t.localPosition.x * frame.scale.x, t.localPosition.y * frame.scale.y},
                                 frame.rotation);
        frame.rotation += t.localRotation;
        frame.scale = {frame.scale.x * t.localScale.x, frame.scale.y * t.localScale.y};
    }
    return frame;
}

bool ChainIntact(const GameObject& object, const GameObject* bodyObject,
                 const std::vector<const GameObject*>& chain) {
    const GameObject* o = &object;
    for (const GameObject* expected : chain) {
        if (o != expected) return false;
        o = o->parent();
    }
    return o == bodyObject;
}

}  // namespace vh
