#pragma once
// Controller of the main menu. Builds the level selection, warms the menu up behind the
// loading scene and then releases it; runs the daily-reward check on the first menu of a
// run.
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

class Animator;

class MainMenuManager : public Behaviour {
  public:
    Ref<GameObject> mainMenuUI;
    Ref<Animator> mainMenuAnim;

    void Awake() override;
    void Start() override;
    void FindVariables();
    // Builds the level selection, then releases the loading scene.
    Co LoadVariables();
    // Redraws the two balances of the navigation bar.
    void RefreshNavbar();
    void Reflect(Reflector& r) override;
    void RefreshBottom() {}
};

}  // namespace vh
