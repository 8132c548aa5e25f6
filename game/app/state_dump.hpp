#pragma once
// The headless runner's JSON dump of the game's state:
//   {"frame": N, "timeScale": s,
//    "scenes": [{"name", "active", "objects": [object tree]}],
//    "prefs": {key: value}, "reminders": [{"due", "title", "message"}],
//    "log": [{"level", "text"}]}
// Each object: name, tag, layer, active, position, rotation, scale, worldPosition,
// components (type, enabled and every registered field) and children. Objects deeper than
// kMaxDumpedDepth (nothing the game builds comes near; the dump is written out
// recursively) are left out, their parent saying how many with "childrenLeftOut".
#include <nlohmann/json.hpp>

namespace vh {

class World;
class GameObject;
class PreferenceStore;

inline constexpr int kMaxDumpedDepth = 100;

nlohmann::json DumpObject(GameObject& object, int depth = 0);
nlohmann::json DumpState(World& world, const PreferenceStore& prefs);

}  // namespace vh
