#pragma once
// "My levels" in the level selection: after the stages, a header of the same look with a
// button per own level (numbered in the order they were made), its stars from its own
// results and thresholds; a press plays it by the normal rules.
namespace vh {

class LevelsManager;

// Nothing when the player has no listed level.
void SpawnMyLevels(LevelsManager& levels);

}  // namespace vh
