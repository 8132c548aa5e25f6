#pragma once
// Controller of the main menu. Builds the level selection, warms the menu up behind the
// loading scene and then releases it; runs the daily-reward check on the first menu of a
// run.
#include "engine/scene/component.hpp"

namespace vh {

class MainMenuManager : public Behaviour {
  public:
    void Start() override;
    // Builds the level selection, then releases the loading scene.
    Co LoadVariables();
    // Redraw the balances and re-offer (or hide) the watch-ad button; the menu's screens
    // that show them arrive with the shop.
    void RefreshNavbar() {}
    void RefreshBottom() {}
};

}  // namespace vh
