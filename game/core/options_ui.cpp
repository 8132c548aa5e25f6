#include "game/core/options_ui.hpp"

namespace vh {

void OptionsUI::RefreshGoogleLogin(bool) {}

}  // namespace vh
