#pragma once
// Handlers of the credits popup: sounds, links, and the way to the promo-code popup.
#include "game/ui/ui_handlers.hpp"

namespace vh {

class CreditsUI : public UiHandlers {
  public:
    // Opens the promo-code popup on top (no sound of its own).
    void PromoCode();

    static void RegisterActions();
};

}  // namespace vh
