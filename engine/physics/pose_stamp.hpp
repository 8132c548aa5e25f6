#pragma once
// A stamp of what a pose was worked out from: an object, its ancestors and their local
// transforms, compared bit for bit. While the stamp matches, the pose is exactly the one it
// was, so an unchanged object costs a walk up its parents comparing bytes, and no
// trigonometry. From scaleFrom (an ancestor or the object itself) upwards only the scale
// counts: a collider's shape in its body follows the body object's world scale, not its pose.
#include <vector>

#include "engine/math/vec.hpp"

namespace vh {

class GameObject;

class PoseStamp {
  public:
    void Take(const GameObject& object, const GameObject* scaleFrom = nullptr);
    bool Matches(const GameObject& object) const;
    // Matches nothing until the next Take.
    void Clear() { taken_ = false; }

  private:
    struct Link {
        const GameObject* object;
        Vec3 position;
        float rotation;
        Vec2 scale;
        bool scaleOnly;
    };
    std::vector<Link> links_;  // the object first, its root last
    bool taken_ = false;
};

}  // namespace vh
