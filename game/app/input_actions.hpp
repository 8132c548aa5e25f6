#pragma once

namespace vh {

class InputScript;

// The game's own input-script helpers (throws, drags) in one list.
void RegisterInputActions(InputScript& script);

}  // namespace vh
