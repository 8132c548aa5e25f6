#pragma once
// Controller of the main menu. Warms the menu up behind the loading scene and then
// releases it; runs the daily-reward check on the first menu of a run.
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

class MainMenuManager : public Behaviour {
  public:
    void Start() override;
    Co LoadVariables();
    // A level button: its stage's playlist, then the level's scene (argument: the number).
    void PlayLevel(const std::string& levelNumber);

    static void RegisterActions();
};

}  // namespace vh
