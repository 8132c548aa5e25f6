/*
 * Plays throws in a session frame by frame and reports how each one ended. WaitUntilReady runs
 * frames until ReadyToThrow holds; PlayThrow then starts the drag, watches for the launch and
 * follows the spear until it rests or is given up. PlayThrows chains the two for a whole series.
 * They advance the session they are given, so a caller that wants its level unchanged has to run
 * them in a copy.
 */
#include "tools/levelcheck/throw_play.hpp"

#include <algorithm>
#include <limits>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/scene.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/gameplay/spear.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"
#include "tools/levelcheck/level_session.hpp"

namespace vh {
namespace {
// The throw helper holds the press this long before it lets go.
constexpr int kReleaseWithin = 15;
// Below the lowest collider of the level nothing can catch a spear any more.
constexpr float kBelowEverything = 1;

// Spears are left out, so one lying low from an earlier throw does not move the limit. With no
// other collider in the world the result stays infinity, and PlayThrow then counts a flying spear
// as fallen at its first look.
float LowestPoint(const LevelManager& lm) {
    float lowest = std::numeric_limits<float>::infinity();
    const int spearLayer = Layers::FromName("Spear");
    for (const auto& root : lm.gameObject().scene()->roots()) {
        std::vector<Collider*> colliders;
        root->GetComponentsInChildren(colliders);
        for (const Collider* c : colliders)
            if (c->gameObject().layer != spearLayer && c->InWorld())
                lowest = std::min(lowest, c->bounds().min.y);
    }
    return lowest;
}

// A drag held while the intro still zooms aims elsewhere than the same drag once the view
// is still, so a throw waits for the zoom too: then the drag reported plays back alike.
bool ViewSettled(const LevelManager& lm) {
    // A level without a camera, or whose camera has no CameraMovement, has no zoom to wait for and
    // counts as settled.
    const CameraMovement* camera =
        lm.cam ? lm.cam->gameObject().GetComponent<CameraMovement>() : nullptr;
    return !camera || camera->allowSwipe;
}

// The spear hangs on a marker object, and the marker's parent is what was hit. Without a marker or
// a parent the answer is an empty string.
std::string StuckIn(const GameObject& spear) {
    const Spear* s = spear.GetComponent<Spear>();
    const GameObject* marker = s ? s->spearParent.get() : nullptr;
    return marker && marker->parent() ? marker->parent()->Path() : std::string();
}
}  // namespace

// Takes a null level and answers false; the order of the tests keeps a null manager from being
// read.
bool ReadyToThrow(const LevelManager* lm) {
    const SpearManager* sm = lm ? lm->sm.get() : nullptr;
    return sm && sm->spear && !lm->gameOver && !lm->tryingAgain && !sm->shot && !sm->reseting &&
           !sm->swiping && !sm->holding && ViewSettled(*lm);
}

// The limit is in game time, not real time. Readiness is tested first, so a thrower that is ready
// when the time runs out still counts.
bool WaitUntilReady(LevelSession& session, double limitSeconds) {
    const double until = session.seconds() + limitSeconds;
    while (!ReadyToThrow(session.level())) {
        const LevelManager* lm = session.level();
        if (!lm || lm->gameOver || session.seconds() > until) return false;
        session.Frame();
    }
    return true;
}

ThrowResult PlayThrow(LevelSession& session, const Throw& t, double restLimit) {
    ThrowResult result;
    for (int i = 0; i < t.wait; ++i) session.Frame();
    LevelManager* lm = session.level();
    SpearManager* sm = lm ? lm->sm.get() : nullptr;
    if (!sm) return result;
    const float lowest = LowestPoint(*lm);
    // Read before the frame that handles the press has run, hence the 1: with frame() at 240 the
    // press is recorded as 241.
    result.pressFrame = session.frame() + 1;
    session.Throw(t.offset);
    for (int i = 0; i < kReleaseWithin && !sm->shot; ++i) session.Frame();
    // No launch within 15 frames means the drag did not throw. The result goes back with thrown
    // false but with its press frame set.
    if (!sm->shot) return result;
    result.thrown = true;

    Ref<GameObject> spear = sm->spear;
    Ref<Rigidbody2D> body = spear ? spear->GetComponent<Rigidbody2D>() : nullptr;
    const double released = session.seconds();
    while (true) {
        result.flightSeconds = session.seconds() - released;
        // A body that is no longer simulated has stuck. A spear that is gone counts as rested too,
        // so this test comes before its position is read.
        if (!spear || !body || !body->simulated()) {
            result.rested = true;
            break;
        }
        result.end = spear->transform.Position().xy();
        if (result.end.y < lowest - kBelowEverything) {
            result.lost = "fell below the level";
            break;
        }
        if (result.flightSeconds > restLimit) {
            result.lost = "still flying";
            break;
        }
        session.Frame();
    }
    // Reads the final position, as the loop stops before doing so for a rested spear. If the spear
    // is gone, end keeps the last position seen in flight.
    if (spear) {
        result.end = spear->transform.Position().xy();
        result.stuckIn = StuckIn(*spear);
    }
    return result;
}

// Stops at the first throw that fails, leaving the session at that point. An empty list succeeds
// without running a frame.
bool PlayThrows(LevelSession& session, const std::vector<Throw>& throws) {
    for (const Throw& t : throws) {
        if (!WaitUntilReady(session)) return false;
        ThrowResult r = PlayThrow(session, t);
        if (!r.thrown || !r.rested) return false;
    }
    return true;
}

}  // namespace vh
