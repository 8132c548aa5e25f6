#pragma once
// The platform's back key (Escape on the desktop): in the main menu it closes the newest
// popup, closes the shop, or asks before quitting and quits on a second press; in a level
// it closes the newest popup or pauses and resumes. While a scene is changing it does
// nothing. While a full-screen overlay of the platform's covers the game (a rewarded video,
// the profile's screens) the key is the overlay's: it closes the overlay where it shows a
// close button and otherwise does nothing (the game beneath cannot be seen).
#include "engine/scene/component.hpp"

namespace vh {

class GameManager;

class BackButton : public Behaviour {
  public:
    // Times the quit question was opened and not dismissed; its "Close" sets it back to 0.
    int timesPressed = 0;

    void Update() override;
    void Reflect(Reflector& r) override;

  private:
    // True when an overlay covers the game; it is then closed if it shows a close button.
    bool TakenByOverlay();
    void InMainMenu(GameManager& gm);
    void InLevel(GameManager& gm);
};

}  // namespace vh
