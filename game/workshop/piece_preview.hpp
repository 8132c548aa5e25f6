#pragma once
// What a piece looks like in the workshop: its template's sprites alone (no bodies, no
// behaviours), so a placed goblin stands still and nothing in the editor plays. Armor that
// the level shows by health (a helmet from 2) is shown the same way.
#include <string>

#include "game/workshop/workshop_level.hpp"

namespace vh {

class GameObject;

// The sprites-only copy of a stage template (made once per template) under `parent`.
GameObject* ShowTemplate(const std::string& prefab, GameObject* parent);
// A piece's look under `parent`, posed as the level will place it.
GameObject* ShowPiece(const WorkshopPiece& piece, GameObject* parent);

}  // namespace vh
