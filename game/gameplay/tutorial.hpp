#pragma once
// Teaches the throw: a vertical line marking the right edge of the aiming area (the
// spear's x plus the thrower's xSeperator) and a hint text, children "TutorialLine" and
// "TutorialText" of the level's ScoreUI. Both show while the player can aim and hide
// during the intro, while a thrown spear is on its way and while the game is paused;
// the line stays over the same world x as the camera moves.
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

class Tutorial : public Behaviour {
  public:
    Ref<GameObject> tutorialLine;
    Ref<GameObject> tutorialText;
    bool setupDone = false;
    float xPos = 0;  // world x of the line

    void Start() override;
    void Update() override;
    void Reflect(Reflector& r) override;

  private:
    Co SetUpTutorial();
    void PlaceLine();
};

}  // namespace vh
