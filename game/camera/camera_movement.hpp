#pragma once
// Drives the level camera. It opens the level at a start framing while the stage or boss
// banner plays, then pans and zooms to the thrower; follows each thrown spear with a view
// that grows with the spear's height; frames the end of the level; lets the player swipe
// the view sideways while no spear is in flight; and suggests the fork tip in level 8.
//
// All motion happens in FixedUpdate, so the speeds are per physics step: followSpeed is
// the largest move in world units, zoomSpeed the fraction of the size difference closed.
// Every position written keeps the camera at depth 0.
//
// The scene's size, y, startPos, startSize and mapLimits are set for a 16:9 screen; the
// framing for the screen's real shape is derived from them (screen_framing.hpp) on
// creation and again whenever the screen changes size, so endPos, defaultSize,
// cameraBounds, cameraOffset.x and mapLimits hold the values for the current screen.
#include "engine/math/vec.hpp"
#include "engine/physics/bounds.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "game/camera/screen_framing.hpp"

namespace vh {

class LevelManager;
class SpearManager;

class CameraMovement : public Behaviour {
  public:
    Ref<Camera> cam;
    Ref<GameObject> target;   // the current spear; the thrower replaces it on every spawn
    bool ready = false;       // the intro's wait is over
    bool gameOver = false;    // set when the level ends
    bool screenshot = false;  // set while the share screenshot is framed
    // x: lead ahead of the spear (computed); y: added to the size as the spear climbs.
    Vec2 cameraOffset;
    Vec2 cameraOffsetCurrent;
    Vec2 cameraBounds;     // half width and half height of the view at the default size
    float startDelay = 1;  // seconds between the banner and the pan
    float startSize = 1;
    Vec2 startPos;  // the intro waits at (x, y + startSize - defaultSize)
    Vec2 endPos;    // home, where the thrower is framed (computed)
    float defaultSize = 0;
    float defZoomSpeed = 0;
    float defFollowSpeed = 0;
    float zoomSpeed = 0.2f;
    float followSpeed = 1.5f;
    bool shopItemPopupShown = false;
    Vec2 currentDragPos;       // screen pixels
    Vec2 startDragPos;         // camera position (world) when the swipe began
    Vec2 clickPos;             // screen pixels where the swipe began; (0, 0) = none
    Vec2 mapLimits;            // smallest and largest camera x a swipe reaches
    float swipeSpeed = 0.02f;  // world units per pixel dragged on a 1280x720 screen
    bool canSwipe = false;
    bool allowSwipe = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void CalculateCameraBounds();
    void Reflect(Reflector& r) override;

    // The level's framing on a screen of width x height pixels, whatever the current one
    // is: the home view and the intro's view at their sizes, and the smallest and largest
    // camera x a swipe reaches (both the home x where the level allows no swipe).
    Bounds HomeView(int width, int height) const;
    Bounds StartView(int width, int height) const;
    Vec2 SwipeRange(int width, int height) const;
    // Level 1 teaches the throw: its view never moves by hand.
    bool SwipeAllowed() const;

  private:
    // Derives the framing for the current screen; FitToScreen also carries the camera's
    // present view over when the screen has changed since.
    void LayOut();
    void FitToScreen();
    float ScreenAspect() const;
    Co StartCamera();
    bool SwipeEligible(const SpearManager& thrower) const;
    void Swipe(SpearManager& thrower);
    void ReturnHome(const LevelManager& level, SpearManager& thrower);
    void FollowTarget(const LevelManager& level, SpearManager& thrower);
    void SuggestShopItem(const LevelManager& level);
    void ClampPosition();

    // The view's size when it frames the target (at least the default size).
    float TargetSize() const;
    // Home at the current size: the bottom edge of the view stays where the home view's is.
    Vec2 Home() const;
    float Size() const { return cam->orthographicSize; }
    void SetSize(float size) { cam->orthographicSize = size; }
    Vec2 Position() const { return transform().Position().xy(); }
    void SetPosition(Vec2 p) { transform().SetPosition(Vec3{p, 0}); }

    ScreenFraming framing_;  // the scene's values, captured on creation
    Ref<LevelManager> levelController_;
    float laidOutAspect_ = 0;  // the screen shape the fields were derived for
};

}  // namespace vh
