/*
 * Finds the scroller once, on the parent, and passes each touch on to it; without one, touches do
 * nothing.
 */
#include "game/core/credits_controls.hpp"

#include "engine/scene/game_object.hpp"
#include "game/core/credits_scroll.hpp"

namespace vh {

void CreditsControls::Awake() {
    if (GameObject* parent = gameObject().parent()) cs = parent->GetComponent<CreditsScroll>();
}

void CreditsControls::Pause() {
    if (cs) cs->PauseScroll();
}

}  // namespace vh
