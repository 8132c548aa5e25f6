#pragma once
// Drags spread over the whole aiming range of a thrower: launch angles across the
// half-turn it can aim at (the pointer left of the spear, the spear flying right) and drag
// lengths from just past the press radius round the spear up to maxCharge, where the
// launch speed stops growing.
#include <vector>

#include "tools/levelcheck/throw_play.hpp"

namespace vh {

class SpearManager;

struct GridSize {
    int angles = 40;
    int lengths = 5;
};

// Ordered by angle, then length; every throw waits `wait` frames once ready.
std::vector<Throw> AimingGrid(const SpearManager& thrower, GridSize size, int wait = 0);

}  // namespace vh
