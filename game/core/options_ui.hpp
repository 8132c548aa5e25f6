#pragma once
// Handlers of the options popup.
#include "engine/scene/component.hpp"

namespace vh {

class OptionsUI : public Behaviour {
  public:
    // Shows "Sign in" or "Sign out" and dims the leaderboard and achievement icons while
    // signed out.
    void RefreshGoogleLogin(bool connected);
};

}  // namespace vh
