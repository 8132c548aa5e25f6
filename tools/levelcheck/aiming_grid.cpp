#include "tools/levelcheck/aiming_grid.hpp"

#include <algorithm>
#include <cmath>

#include "game/gameplay/spear_manager.hpp"

namespace vh {

std::vector<Throw> AimingGrid(const SpearManager& thrower, GridSize size, int wait) {
    const float shortest = SpearManager::kNoAimRadius;
    // A drag longer than maxCharge throws as hard as maxCharge; with maxCharge inside the
    // press radius every throw is that hard, so a few lengths past the radius do.
    const float longest = std::max(thrower.maxCharge, shortest * 1.1f);
    std::vector<Throw> grid;
    for (int a = 0; a < size.angles; ++a) {
        // Open ends: straight up and straight down need a press level with the spear.
        const float angle = (-90.f + 180.f * (float(a) + 0.5f) / float(size.angles)) * kDegToRad;
        const Vec2 away{-std::cos(angle), -std::sin(angle)};
        for (int l = 0; l < size.lengths; ++l) {
            const float length =
                shortest + (longest - shortest) * float(l + 1) / float(size.lengths);
            grid.push_back({away * length, wait});
        }
    }
    return grid;
}

}  // namespace vh
