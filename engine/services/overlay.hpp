#pragma once
// The desktop stand-ins draw the platform's own screens (a video, a leaderboard) as
// templates copied into the scene that outlives loads, above the game's interface.
#include <string>

namespace vh {

class GameObject;

// A copy of the template, or nullptr (logged by the template library) when it is missing.
GameObject* OpenOverlay(const std::string& prefabName);

}  // namespace vh
