#pragma once
// Controller of one level scene, on the object named "LevelManager".
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

class LevelManager : public Behaviour {
public:
    int levelNumber = 0;
    int tries = 0;
    int score = 0;
    bool gameOver = false;
    Ref<GameObject> pause;

    void Reflect(Reflector& r) override;
};

}  // namespace vh
