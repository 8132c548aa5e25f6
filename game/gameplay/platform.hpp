#pragma once
// Moves its object in a loop through a route of world points, at most `speed` units per
// physics step (not per second). The start position is appended to `positions` before the
// first frame. A boss's second phase switches it to `phase2Positions`.
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace vh {

class Platform : public Behaviour {
  public:
    float speed = 0.05f;
    int currentPos = 0;  // index of the point it moves to
    std::vector<Vec2> positions;
    std::vector<Vec2> phase2Positions;
    bool phase2 = false;

    void Start() override;
    void FixedUpdate() override;

    void Reflect(Reflector& r) override;
};

}  // namespace vh
