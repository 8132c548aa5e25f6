#pragma once

namespace vh {

class ComponentRegistry;

// Every component type a scene file may name, the engine's and the game's, in one list.
void RegisterGameComponents(ComponentRegistry& registry);
// Engine and game types into the shared registry (safe to call more than once).
void RegisterAllComponents();

}  // namespace vh
