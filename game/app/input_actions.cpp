#include "game/app/input_actions.hpp"

#include "game/app/input_script.hpp"

namespace vh {

void RegisterInputActions(InputScript&) {}

}  // namespace vh
