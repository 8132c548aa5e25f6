/*
 * Waits out the first frame, finds the line and the text under the level's ScoreUI, then switches
 * both with the state of the throw and keeps the line over a fixed world x. `setupDone` is the
 * gate between the two halves: it is set only once setup has found everything, so Update does
 * nothing before that or after setup has given up.
 */
#include "game/gameplay/tutorial.hpp"

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/core/game_manager.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"

namespace vh {

void Tutorial::Start() {
    StartCoroutine(SetUpTutorial());
}

Co Tutorial::SetUpTutorial() {
    // The level and the thrower are set up by the end of the first frame.
    co_await EndOfFrame();
    LevelManager* level = LevelManager::Current();
    SpearManager* thrower = level ? level->sm.get() : nullptr;
    if (!level || !level->scoreUI || !thrower) {
        Log::Warning("Tutorial: the level has no ScoreUI or thrower; no tutorial shown");
        co_return;
    }
    tutorialLine = level->scoreUI->Find("TutorialLine");
    tutorialText = level->scoreUI->Find("TutorialText");
    if (!tutorialLine || !tutorialText) {
        Log::Warning("Tutorial: ScoreUI lacks \"TutorialLine\" or \"TutorialText\"");
        co_return;
    }
    // Read once, while the spear is in hand; read during a flight it would carry the line along.
    // With the spear at x -4 and `xSeperator` 3 the line stands at -1, the same limit that the
    // thrower's aiming test uses.
    xPos = thrower->SpearPosition().x + thrower->xSeperator;
    PlaceLine();
    setupDone = true;
}

void Tutorial::Update() {
    if (!setupDone || !tutorialLine || !tutorialText) return;
    LevelManager* level = LevelManager::Current();
    SpearManager* thrower = level ? level->sm.get() : nullptr;
    if (!thrower) return;
    // Only while the player can aim: not during the intro's pan, a throw or the pause.
    GameManager* gm = GameManager::gm.get();
    const bool shown = !thrower->shot && !thrower->reseting && !(gm && gm->paused);
    // Only the line's state is compared, and the text is switched along with it.
    if (tutorialLine->activeSelf() != shown) {
        tutorialLine->SetActive(shown);
        tutorialText->SetActive(shown);
    }
    PlaceLine();
}

void Tutorial::PlaceLine() {
    LevelManager* level = LevelManager::Current();
    Camera* camera = level ? level->cam.get() : nullptr;
    if (!camera || !tutorialLine) return;
    // The line is positioned in screen coordinates, so the world x is projected again each frame
    // as the camera moves; its y stays as it was laid out.
    const float screenX = camera->WorldToScreen(Vec3{xPos, 0, 0}).x;
    Transform& line = tutorialLine->transform;
    line.SetPosition(Vec3{screenX, line.Position().y, 0});
}

void Tutorial::Reflect(Reflector& r) {
    r.Field("tutorialLine", tutorialLine);
    r.Field("tutorialText", tutorialText);
    r.Field("setupDone", setupDone);
    r.Field("xPos", xPos);
}

}  // namespace vh
