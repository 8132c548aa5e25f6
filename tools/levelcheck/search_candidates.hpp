#pragma once
// The throws the solution search tries from every moment: a grid over the aiming range,
// kept to drags a player can make on the screen (the press inside the home view), each
// also after a few waits when something in the level moves (a platform, a turning
// obstacle), so that a moving target can be met.
#include <vector>

#include "tools/levelcheck/aiming_grid.hpp"

namespace vh {

class LevelManager;

// Waits (frames) from the thrower being ready to the press.
const std::vector<int>& StillWaits();
std::vector<int> MovingWaits(int count, int step);

bool SomethingMoves(const LevelManager& level);
std::vector<Throw> SearchCandidates(const LevelManager& level, GridSize grid,
                                    const std::vector<int>& waits);

}  // namespace vh
