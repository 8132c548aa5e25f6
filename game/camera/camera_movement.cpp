/*
 * Moves and zooms the level camera in one of three ways that FixedUpdate picks between: the
 * player's swipe, the way back home and the chase of a thrown spear. Home, default size and swipe
 * limits come from framing_ and are laid out again when the screen's aspect changes. Awake puts
 * the camera on the start framing, and the intro coroutine begun in Start sets `ready`, which
 * opens the way home; arriving there allows swiping. Flags such as shot, reseting and swiping live
 * on the SpearManager, and both sides depend on them.
 */
#include "game/camera/camera_movement.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/event_system.hpp"
#include "game/camera/announcement_text.hpp"
#include "game/core/balances.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/gameplay/achievements.hpp"
#include "game/gameplay/open_popups.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/scene_search.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {
namespace {
constexpr float kAnnouncementSeconds = 1;
constexpr int kTutorialLevel = 1;
// How far beyond the swipe limits the camera may still go while following a spear.
constexpr float kFollowOvershoot = 50;
constexpr float kHighestCameraY = 100;

// A screen without a size gets the reference aspect, which also avoids dividing by zero.
float AspectOf(int width, int height) {
    return width > 0 && height > 0 ? float(width) / float(height) : ScreenFraming::kReferenceAspect;
}

// The tolerance grows with the values: around 100 they may differ by 0.0001, near 0 by hardly
// anything.
bool Approximately(float a, float b) {
    return std::fabs(a - b) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-12f);
}

// Lands exactly on `to` once it is within reach and does not pass it: from 1 to 5 in steps of 3
// gives 4, then 5.
float MoveTowards(float from, float to, float maxStep) {
    return std::fabs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 d = to - from;
    float distance = d.Length();
    // Shortens the way along the straight line: from (0, 0) to (6, 8) with a step of 5 gives (3,
    // 4). The test for 0 keeps the division valid.
    return distance <= maxStep || distance == 0 ? to : from + d * (maxStep / distance);
}

// Lerp with t held to [0, 1].
float Approach(float from, float to, float t) {
    return Lerp(from, to, Clamp(t, 0, 1));
}

SpearManager* ThrowerOf(LevelManager* level) {
    return level ? level->sm.get() : nullptr;
}

// The fork tip is suggested to a player who can afford it and does not own it yet.
bool ShouldSuggestFork() {
    GameManager* gm = GameManager::gm.get();
    const ItemInfo* fork = gm && gm->im ? gm->im->GetItemByName("1_fork") : nullptr;
    if (!fork) {
        // Asked again at each step the camera spends at home on level 8, so the message is held to
        // one per run.
        static bool reported = false;
        if (!std::exchange(reported, true))
            Log::Info("Item \"1_fork\" is not in the catalogue; no shop suggestion");
        return false;
    }
    const int index = gm->im->GetIndexByName("1_fork");
    // An item that has no entry in itemsBought yet counts as not owned.
    const bool bought =
        index < static_cast<int>(gm->im->itemsBought.size()) && gm->im->itemsBought[index].bought;
    return Balances::CanAfford(fork->Cost()) && !bought;
}
}  // namespace

void CameraMovement::Awake() {
    cam = gameObject().GetComponent<Camera>();
    if (!cam) {
        Log::Warning("CameraMovement on \"" + gameObject().Path() + "\" needs a Camera");
        return;
    }
    // Captures the scene's own values before LayOut overwrites mapLimits and the camera is moved,
    // so that later layouts start from the originals and not from earlier results.
    framing_ = {Size(), transform().Position().y, startPos, startSize, mapLimits};
    // The level's own controller, so a level opened on its own (a checker) answers too.
    if (GameObject* found = FindInScene(gameObject().scene(), "LevelManager"))
        levelController_ = found->GetComponent<LevelManager>();
    // ReturnHome and FollowTarget overwrite the working speeds, so the configured ones are kept
    // here to derive them from.
    defZoomSpeed = zoomSpeed;
    defFollowSpeed = followSpeed;
    LayOut();
    cameraOffsetCurrent = cameraOffset;
    SetSize(framing_.StartSize(laidOutAspect_));
    SetPosition(framing_.StartPosition(laidOutAspect_));
}

float CameraMovement::ScreenAspect() const {
    const Input& in = world().input;
    return AspectOf(in.screenWidth, in.screenHeight);
}

void CameraMovement::LayOut() {
    // Set first: the lines below use it, and FitToScreen compares against it to see whether a new
    // layout is due.
    laidOutAspect_ = ScreenAspect();
    defaultSize = framing_.DefaultSize(laidOutAspect_);
    endPos = framing_.Home(laidOutAspect_);
    cameraOffset.x = endPos.x * 0.5f;
    mapLimits = framing_.SwipeLimits(laidOutAspect_);
    CalculateCameraBounds();
}

void CameraMovement::FitToScreen() {
    // Compares the aspect, not the size: going from 800 by 600 to 1600 by 1200 needs no new
    // layout.
    if (!cam || ScreenAspect() == laidOutAspect_) return;
    const float oldDefaultSize = defaultSize;
    const float oldHomeX = endPos.x;
    const float oldLead = cameraOffset.x;
    LayOut();
    // Keeps the current lead in proportion to the normal one: when that goes from 4 to 5, a
    // tripled lead of 12 becomes 15.
    cameraOffsetCurrent.x =
        oldLead != 0 ? cameraOffsetCurrent.x * cameraOffset.x / oldLead : cameraOffset.x;
    // Until the intro is over the camera belongs on the start framing, now the one for the new
    // screen.
    if (!ready) {
        SetSize(framing_.StartSize(laidOutAspect_));
        SetPosition(framing_.StartPosition(laidOutAspect_));
        return;
    }
    // A resting view stays at home, or inside the swipe limits; any other keeps its zoom
    // against the default size and its bottom edge.
    SpearManager* thrower = ThrowerOf(LevelManager::Current());
    // Has to use the old home, because LayOut has already replaced endPos.
    const bool atHome = Approximately(Position().x, oldHomeX);
    if (allowSwipe && thrower && !thrower->shot) {
        SetSize(defaultSize);
        SetPosition({atHome ? endPos.x : Clamp(Position().x, mapLimits.x, mapLimits.y), endPos.y});
        return;
    }
    const float size = Size() * defaultSize / oldDefaultSize;
    // Moves before resizing, because Size() must still be the old one here. If the default goes
    // from 5 to 6, a size of 10 becomes 12 and the centre rises by 2, which leaves the bottom edge
    // in place.
    SetPosition({atHome ? endPos.x : Position().x, Position().y + size - Size()});
    SetSize(size);
}

void CameraMovement::CalculateCameraBounds() {
    cameraBounds = {defaultSize * ScreenAspect(), defaultSize};
}

Bounds CameraMovement::HomeView(int width, int height) const {
    const float aspect = AspectOf(width, height);
    return ScreenFraming::View(framing_.Home(aspect), framing_.DefaultSize(aspect), aspect);
}

// Answers for any screen size from framing_ alone and leaves the camera untouched; Background
// takes the centre of this view as its origin after a resize.
Bounds CameraMovement::StartView(int width, int height) const {
    const float aspect = AspectOf(width, height);
    return ScreenFraming::View(framing_.StartPosition(aspect), framing_.StartSize(aspect), aspect);
}

Vec2 CameraMovement::SwipeRange(int width, int height) const {
    const float aspect = AspectOf(width, height);
    if (SwipeAllowed()) return framing_.SwipeLimits(aspect);
    const float home = framing_.Home(aspect).x;
    // Where swiping is not allowed the range shrinks to the home position.
    return {home, home};
}

bool CameraMovement::SwipeAllowed() const {
    // Without a controller in the camera's scene, swiping counts as allowed.
    return !levelController_ || levelController_->levelNumber != kTutorialLevel;
}

void CameraMovement::Start() {
    if (SpearManager* thrower = ThrowerOf(LevelManager::Current())) target = thrower->spear;
    StartCoroutine(StartCamera());
    if (SpearManager* thrower = ThrowerOf(LevelManager::Current())) thrower->reseting = true;
}

Co CameraMovement::StartCamera() {
    if (SpearManager* thrower = ThrowerOf(LevelManager::Current())) thrower->swiping = true;
    // The loader clears `loaded` as soon as it has seen it, so the end of `loading` counts too.
    if (SceneLoadingManager::loading)
        co_await WaitUntil(
            [] { return SceneLoadingManager::loaded || !SceneLoadingManager::loading; });

    LevelManager* level = LevelManager::Current();
    const LevelsManager* levels = LevelsManager::Current();
    if (level && levels) {
        const int n = level->levelNumber;
        if (std::optional<LocalizedString> text = AnnouncementFor(n, *levels))
            StartCoroutine(level->LevelAnnouncement(*text, kAnnouncementSeconds));
        if (n == 3) ReportAchievement("achievement_welcome");
    }
    // The announcement runs in a coroutine of its own, so this delay counts alongside it and not
    // after it.
    co_await WaitSeconds(startDelay);
    // From here on FixedUpdate may take the camera home.
    ready = true;
}

void CameraMovement::Update() {
    // Unlike the call in FixedUpdate this one does not depend on `paused`, so a resize can be
    // taken up during a pause.
    FitToScreen();
    // A keyboard way to throw again while a spear is still on its way.
    SpearManager* thrower = ThrowerOf(LevelManager::Current());
    if (thrower && world().input.KeyWentDown("K")) thrower->shot = false;
}

void CameraMovement::FixedUpdate() {
    GameManager* gm = GameManager::gm.get();
    if (gm && gm->paused) return;
    FitToScreen();
    LevelManager* level = LevelManager::Current();
    SpearManager* thrower = ThrowerOf(level);
    // A thrower implies a level, since ThrowerOf gives null without one; the branches below rely
    // on that when they dereference `level`.
    if (!cam || !thrower) return;

    // At most one branch moves the camera. At rest, with swiping allowed, no spear shot and no
    // pointer held, none applies and the view stays where the last swipe left it.
    const bool eligible = SwipeEligible(*thrower);
    if (eligible) {
        Swipe(*thrower);
    } else if (ready && !allowSwipe && !thrower->shot) {
        ReturnHome(*level, *thrower);
    } else if (thrower->shot) {
        FollowTarget(*level, *thrower);
    }
    if (!eligible) {
        // Letting go of the pointer, among other things, ends up here and clears the anchor, so
        // the next press starts a new swipe.
        canSwipe = false;
        clickPos = {};
        thrower->swiping = false;
    }
    // Comes last so that the limits hold whichever branch moved the camera.
    ClampPosition();
}

bool CameraMovement::SwipeEligible(const SpearManager& thrower) const {
    // A press on a button is the interface's, not a swipe.
    return ready && allowSwipe && !thrower.shot && !thrower.holding && OpenPopupCount() == 0 &&
           world().input.pointerHeld() && SwipeAllowed() && !EventSystem::IsPointerOverUi();
}

void CameraMovement::Swipe(SpearManager& thrower) {
    const Vec2 pointer = world().input.pointerPosition();
    // A clickPos of (0, 0) stands for no swipe under way. One begins only when the pointer is far
    // enough right of the spear: with the spear at 2 and a separator of 3, beyond x = 5. While the
    // pointer is held this is tested at each step, so dragging across that line starts the swipe
    // there.
    if (clickPos == Vec2{}) {
        float pointerX = cam->ScreenToWorld(Vec3{pointer, 0}).x;
        if (pointerX > thrower.SpearPosition().x + thrower.xSeperator) {
            canSwipe = true;
            clickPos = pointer;
            startDragPos = Position();
            thrower.swiping = true;
        }
    }
    if (!canSwipe) return;
    currentDragPos = pointer;
    // Dragging left moves the view right.
    const float unitsPerPixel =
        framing_.SwipeUnitsPerPixel(swipeSpeed, laidOutAspect_, world().input.screenHeight);
    // Measured from where the drag began, not from the last step, so steps do not add up errors. A
    // press at 500 dragged to 400 at 0.01 units per pixel puts the view 1 unit right of its start.
    float x = startDragPos.x + (clickPos.x - currentDragPos.x) * unitsPerPixel;
    SetPosition({Clamp(x, mapLimits.x, mapLimits.y), Position().y});
}

// Slides along x first and zooms only once x has reached home; the height is set from the size at
// each step.
void CameraMovement::ReturnHome(const LevelManager& level, SpearManager& thrower) {
    zoomSpeed = defZoomSpeed / 3;
    followSpeed = defFollowSpeed / 2.5f;
    const Vec2 home = Home();
    if (Approximately(Position().x, home.x)) {
        const float wanted = TargetSize();
        if (Size() != wanted) SetSize(Approach(Size(), wanted, zoomSpeed));
        // The thrower's flags are cleared within 1 of the wanted size, but swiping waits for 0.01:
        // at 5.6 against 5 the first has happened and the second has not. Setting allowSwipe also
        // ends this branch in FixedUpdate.
        if ((Position() - home).SqrLength() < 1e-10f && Size() - wanted <= 1) {
            thrower.swiping = false;
            thrower.reseting = false;
            if (Size() - wanted <= 0.01f) allowSwipe = true;
        }
        SuggestShopItem(level);
    }
    // Asked again because the zoom above may have changed the size, and home's height with it.
    const Vec2 homeNow = Home();
    if (Position() != homeNow)
        SetPosition({MoveTowards(Position().x, homeNow.x, followSpeed), homeNow.y});
}

void CameraMovement::FollowTarget(const LevelManager& level, SpearManager& thrower) {
    zoomSpeed = defZoomSpeed;
    followSpeed = defFollowSpeed;
    float wanted = TargetSize();
    if (gameOver) {
        if (level.boss) {
            // Step back to show the boss's break-up.
            cameraOffsetCurrent.x = cameraOffset.x * 3;
            zoomSpeed = defZoomSpeed;
            wanted = defaultSize * 1.5f;
        } else {
            // Without a boss the view closes in instead: a default size of 6 becomes 4, where a
            // boss level widens it to 9.
            cameraOffsetCurrent.x = cameraOffset.x;
            zoomSpeed = defZoomSpeed / 1.5f;
            wanted = defaultSize / 1.5f;
        }
    }
    if (Size() != wanted) SetSize(Approach(Size(), wanted, zoomSpeed));

    const Vec2 at = target ? target->transform.Position().xy() : Position();
    // The centre height that keeps the bottom edge at home level, by the same rule as Home().
    const float bottomHeldY = endPos.y + Size() - defaultSize;
    Vec2 goal{at.x + cameraOffsetCurrent.x, bottomHeldY};
    if (thrower.reseting) goal.x += cameraOffsetCurrent.x;
    if (screenshot) {
        // Centres on the target without any lead, yet never so low that the bottom edge drops
        // below home's.
        goal = {at.x, std::max(at.y + endPos.y, bottomHeldY)};
        followSpeed = defFollowSpeed;
    }
    if (gameOver) {
        goal.y = std::max(at.y + endPos.y, bottomHeldY);
        followSpeed = defFollowSpeed / 3;
    }
    if (Position() != goal) {
        // Until the spear passes the lead, only the height follows: the view never pans
        // left of the thrower on the way out.
        if (at.x >= cameraOffsetCurrent.x || thrower.reseting)
            SetPosition(MoveTowards(Position(), goal, followSpeed));
        else
            SetPosition({Position().x, goal.y});
    }
    // Exact equality can be reached because MoveTowards ends on the goal itself. Clearing `shot`
    // takes FixedUpdate out of this branch and lets the way home begin, unless swiping is already
    // allowed.
    if (thrower.reseting && Position().x == goal.x) {
        thrower.reseting = false;
        thrower.shot = false;
        thrower.collided = false;
    }
}

void CameraMovement::SuggestShopItem(const LevelManager& level) {
    if (shopItemPopupShown || level.levelNumber != 8) return;
    if (!ShouldSuggestFork()) return;
    if (GameManager* gm = GameManager::gm.get(); gm && gm->popup) gm->popup->Popup("shopItem");
    // ReturnHome calls this at each step spent at home; the flag keeps the popup from being asked
    // for again.
    shopItemPopupShown = true;
}

void CameraMovement::ClampPosition() {
    Vec2 p = Position();
    // Swipe limits of 0 and 20 allow -50 to 70 here, which leaves a chase room beyond what a swipe
    // can reach.
    p.x = Clamp(p.x, mapLimits.x - kFollowOvershoot, mapLimits.y + kFollowOvershoot);
    // The view's bottom edge never drops below the home view's.
    p.y = Clamp(p.y, endPos.y + Size() - defaultSize, kHighestCameraY);
    SetPosition(p);
}

float CameraMovement::TargetSize() const {
    if (!target) return defaultSize;
    // Widens the view as the target climbs. With an offset of 2 and a default of 5, a height of 10
    // asks for 7, while a height of 4 asks for 4 and gets the default.
    return std::max(defaultSize, cameraOffsetCurrent.y + target->transform.Position().y * 0.5f);
}

// Rises with the zoom so that the bottom edge stays put: with endPos.y at 2 and a default of 5, a
// size of 8 gives a height of 5, and the edge is at -3 either way.
Vec2 CameraMovement::Home() const {
    return {endPos.x, endPos.y + Size() - defaultSize};
}

// The framing, the laid-out aspect and the level controller are not registered; Awake sets them,
// so the view queries need it to have run.
void CameraMovement::Reflect(Reflector& r) {
    r.Field("cam", cam);
    r.Field("target", target);
    r.Field("ready", ready);
    r.Field("gameOver", gameOver);
    r.Field("screenshot", screenshot);
    r.Field("cameraOffset", cameraOffset);
    r.Field("cameraOffsetCurrent", cameraOffsetCurrent);
    r.Field("cameraBounds", cameraBounds);
    r.Field("startDelay", startDelay);
    r.Field("startSize", startSize);
    r.Field("startPos", startPos);
    r.Field("endPos", endPos);
    r.Field("defaultSize", defaultSize);
    r.Field("defZoomSpeed", defZoomSpeed);
    r.Field("defFollowSpeed", defFollowSpeed);
    r.Field("zoomSpeed", zoomSpeed);
    r.Field("followSpeed", followSpeed);
    r.Field("shopItemPopupShown", shopItemPopupShown);
    r.Field("currentDragPos", currentDragPos);
    r.Field("startDragPos", startDragPos);
    r.Field("clickPos", clickPos);
    r.Field("mapLimits", mapLimits);
    r.Field("swipeSpeed", swipeSpeed);
    r.Field("canSwipe", canSwipe);
    r.Field("allowSwipe", allowSwipe);
}

}  // namespace vh
