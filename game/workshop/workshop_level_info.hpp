#pragma once
// Marks a scene as a level built in the workshop, on the object named "WorkshopLevel":
// its description as a share code (the game rebuilds the scene from it, never from the
// other objects of the file) and the star thresholds its proof found (0 while unproven).
// The level controller reads its thresholds and keeps its results apart from the stages'.
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

class WorkshopLevelInfo : public Behaviour {
  public:
    std::string code;
    int star1Threshold = 0;
    int star2Threshold = 0;
    int star3Threshold = 0;

    bool proven() const { return star3Threshold > 0; }
    void Reflect(Reflector& r) override;
};

}  // namespace vh
