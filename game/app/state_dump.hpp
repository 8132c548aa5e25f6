#pragma once
// The headless runner's JSON dump of the game's state:
//   {"frame": N, "timeScale": s,
//    "scenes": [{"name", "active", "objects": [object tree]}],
//    "prefs": {key: value}, "reminders": [{"due", "title", "message"}],
//    "log": [{"level", "text"}]}
// Each object: name, tag, layer, active, position, rotation, scale, worldPosition,
// components (type, enabled and every registered field) and children.
#include <nlohmann/json.hpp>

namespace vh {

class World;
class GameObject;
class PreferenceStore;

nlohmann::json DumpObject(GameObject& object);
nlohmann::json DumpState(World& world, const PreferenceStore& prefs);

}  // namespace vh
