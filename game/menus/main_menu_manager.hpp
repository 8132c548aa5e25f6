#pragma once
// Controller of the main menu. Warms the menu up behind the loading scene and then
// releases it; runs the daily-reward check on the first menu of a run.
#include "engine/scene/component.hpp"

namespace vh {

class MainMenuManager : public Behaviour {
public:
    void Start() override;
    Co LoadVariables();
};

}  // namespace vh
