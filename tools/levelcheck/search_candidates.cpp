/*
 * Builds the list of throws for the solution search. SearchCandidates lays the aiming grid once
 * for each wait and keeps the drags whose press point lies inside the camera's home view, while
 * SomethingMoves tells whether the scene holds a platform or a rotating object.
 */
#include "tools/levelcheck/search_candidates.hpp"

#include "engine/scene/scene.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/gameplay/platform.hpp"
#include "game/gameplay/rotate_object.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"
#include "tools/levelcheck/camera_framing.hpp"

namespace vh {
namespace {
template <class T>
bool AnyIn(const Scene& scene) {
    for (const auto& root : scene.roots())
        if (root->GetComponentInChildren<T>()) return true;
    return false;
}
}  // namespace

const std::vector<int>& StillWaits() {
    static const std::vector<int> none{0};
    return none;
}

std::vector<int> MovingWaits(int count, int step) {
    std::vector<int> waits;
    // A count of 3 and a step of 10 give 0, 10 and 20. A count of 0 gives no waits, and so no
    // candidates.
    for (int i = 0; i < count; ++i) waits.push_back(i * step);
    return waits;
}

bool SomethingMoves(const LevelManager& level) {
    const Scene& scene = *level.gameObject().scene();
    return AnyIn<Platform>(scene) || AnyIn<RotateObject>(scene);
}

std::vector<Throw> SearchCandidates(const LevelManager& level, GridSize grid,
                                    const std::vector<int>& waits) {
    const SpearManager* thrower = level.sm.get();
    const CameraMovement* camera =
        level.cam ? level.cam->gameObject().GetComponent<CameraMovement>() : nullptr;
    if (!thrower || !camera) return {};
    const Bounds screen = FramingOf(*camera).home;
    const Vec2 spear = thrower->SpearPosition();
    std::vector<Throw> candidates;
    // Offsets are relative to the spear, so adding its position gives the press point. The order
    // is wait first, then grid; the search keeps this order among equally good throws.
    for (int wait : waits)
        for (const Throw& t : AimingGrid(*thrower, grid, wait))
            if (screen.Contains(spear + t.offset)) candidates.push_back(t);
    return candidates;
}

}  // namespace vh
