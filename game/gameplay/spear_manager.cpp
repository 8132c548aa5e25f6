/*
 * Runs one throw after another for the level's thrower. Awake finds the spear in hand, and Start
 * reads the stats before making the preview dots, whose number depends on them. Update turns the
 * pointer into a launch velocity, keeps the preview and the spear's angle in step with it, and
 * calls Shoot when the press ends during an aim. SpawnSpear prepares the next try from the pose
 * and stats stored earlier. The shot flag bars new aims, and Shoot refuses a velocity that is not
 * finite.
 */
#include "game/gameplay/spear_manager.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/ui/event_system.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/core/game_manager.hpp"
#include "game/gameplay/open_popups.hpp"
#include "game/gameplay/spear.hpp"
#include "game/level/level_manager.hpp"
#include "game/progress/items_manager.hpp"

namespace vh {
namespace {
bool Usable(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

const Color kOldTrajectoryTint = Color::Rgba255(34, 34, 34, 150);

int StrengthOf(const ItemInfo* item) {
    return item ? item->strength : 0;
}

void SetSprite(const Ref<SpriteRenderer>& renderer, const ItemInfo* item) {
    if (renderer && item) renderer->sprite = item->sprite;
}

void SetOrder(const Ref<SpriteRenderer>& renderer, int order) {
    if (renderer) renderer->sortingOrder = order;
}

void FreezeInHand(Rigidbody2D* body) {
    if (!body) return;
    body->SetSimulated(true);
    // The spear hangs in the hand but can still be turned while aiming.
    body->SetConstraints(RigidbodyConstraints::FreezePosition);
}
}  // namespace

SpearManager* SpearManager::Current() {
    LevelManager* lm = LevelManager::Current();
    return lm ? lm->sm.get() : nullptr;
}

void SpearManager::Awake() {
    spear = gameObject().Find("Spear");
    if (!spear) {
        Log::Warning("SpearManager: no child \"Spear\"; nothing can be thrown");
        return;
    }
    rb = spear->GetComponent<Rigidbody2D>();
    FreezeInHand(rb.get());
}

void SpearManager::Start() {
    RefreshSpear();
    SetUpSpear(true);
    trajectoryObj = gameObject().Find("Trajectory");
    if (!trajectoryObj) trajectoryObj = world().CreateObject("Trajectory", &gameObject());
    trajectoryObj->SetActive(false);
    for (int i = 0; i < dotsAmount; ++i) Instantiate(dotPrefab, trajectoryObj.get());
}

// Passing first as true also stores the hanging spear's pose for SpawnSpear, so it must happen
// before a throw moves the spear. Other calls only refresh the stats: the spear in hand keeps its
// penetration, and the next one gets the new value. With 10 default dots and an end of strength 3,
// dotsAmount becomes 13.
void SpearManager::SetUpSpear(bool first) {
    ItemsManager* im = GameManager::gm ? GameManager::gm->im : nullptr;
    damage = StrengthOf(im ? im->selectedTip : nullptr);
    penetration = StrengthOf(im ? im->selectedHandle : nullptr);
    trajectory = StrengthOf(im ? im->selectedEnd : nullptr);
    dotsAmount = trajectory + defaultDotsAmount;
    if (!first || !spear) return;
    if (auto* s = spear->GetComponent<Spear>()) s->maxCollisions = penetration;
    spearSpawnPos = spear->transform.Position();
    spearSpawnRot = spear->transform.Rotation();
}

// Looks the parts up again each time, because SpawnSpear replaces the spear and the old renderers
// belong to the one left behind.
void SpearManager::RefreshSpear() {
    if (!spear) return;
    auto rendererOf = [this](const char* part) -> SpriteRenderer* {
        GameObject* o = spear->Find(part);
        return o ? o->GetComponent<SpriteRenderer>() : nullptr;
    };
    spearTip = rendererOf("SpearTip");
    spearHandle = rendererOf("SpearHandle");
    spearEnd = rendererOf("SpearEnd");
    ItemsManager* im = GameManager::gm ? GameManager::gm->im : nullptr;
    if (!im) return;
    SetSprite(spearTip, im->selectedTip);
    SetSprite(spearHandle, im->selectedHandle);
    SetSprite(spearEnd, im->selectedEnd);
}

Vec2 SpearManager::SpearPosition() const {
    return spear ? spear->transform.Position().xy() : transform().Position().xy();
}

// With the spear at (0, 0) and xSeperator at 3, a pointer at (2.5, 0) is inside, (3.5, 0) is too
// far right and (1.5, 0) is too close.
bool SpearManager::InAimingArea() const {
    Vec2 at = SpearPosition();
    // A press on a button of the interface is the button's, not a throw.
    const Input& in = world().input;
    // The frame of release counts as well, since that is when Update throws; otherwise letting go
    // over a button would launch the spear.
    const bool pressing = in.pointerHeld() || in.pointerReleasedThisFrame();
    return Vec2::Distance(mousePos, at) > kNoAimRadius && mousePos.x <= at.x + xSeperator &&
           !swiping && !shot && !reseting && OpenPopupCount() == 0 &&
           !(pressing && EventSystem::IsPointerOverUi());
}

void SpearManager::ShowTrajectory(bool shown) {
    aiming = shown;
    if (trajectoryObj) trajectoryObj->SetActive(shown);
}

void SpearManager::Update() {
    GameManager* gm = GameManager::gm.get();
    if (gm && gm->paused) return;
    const Input& input = world().input;
    LevelManager* lm = LevelManager::Current();
    Camera* camera = lm && lm->cam ? lm->cam.get() : Camera::Main();
    Vec2 pointer = input.pointerPosition();
    mousePos = camera ? camera->ScreenToWorld(Vec3{pointer, 0}).xy() : pointer;
    // Measured from pointer to spear, so pulling left and down throws right and up.
    shotForce = LaunchVelocity(SpearPosition() - mousePos);

    if (shot && !collided) RotateSpear();
    const bool down = input.pointerHeld();
    if (!down && holding) holding = false;

    // Leaving the area drops the aim, so a release out there throws nothing.
    if (!InAimingArea() || !Usable(shotForce)) {
        if (aiming) ShowTrajectory(false);
        return;
    }
    if (!down) {
        // Releasing while aiming throws; aiming itself is cleared next frame.
        if (aiming) {
            // Makes the next frame's area test fail, which hides the dots and blocks a second
            // throw.
            shot = true;
            Shoot(shotForce);
        }
        return;
    }
    holding = true;
    // Right of the spear the press is still held but the aim is dropped; moving back to the left
    // takes it up again.
    if (mousePos.x < SpearPosition().x) {
        // Aiming must be on before RotateSpear, which otherwise leaves the spear's angle as it is.
        if (!aiming) ShowTrajectory(true);
        DrawTrajectory();
        RotateSpear();
    } else if (aiming) {
        ShowTrajectory(false);
    }
}

// With maxCharge 5 and spearSpeed 4, a drag of (6, 8) is cut from length 10 to 5, giving (3, 4),
// and becomes a velocity of (12, 16). The NaN result is a signal that Update and Shoot both reject
// through Usable.
Vec2 SpearManager::LaunchVelocity(Vec2 drag) const {
    Vec2 velocity = drag.ClampedTo(maxCharge) * spearSpeed;
    return Usable(velocity) ? velocity.ClampedTo(kMaxLaunchSpeed) : Vec2{NAN, NAN};
}

// With dotsSeparation 3 and dotsShift 1, dot 2 lies 7 physics steps ahead, which is 0.14 seconds
// at a step of 0.02.
Vec2 SpearManager::GetTrajectory(int i) const {
    float steps = static_cast<float>(i) * dotsSeparation + dotsShift;
    float t = steps * world().time.fixedDeltaTime;
    Vec2 from = SpearPosition();
    float g = Physics2D::gravity().y;
    return {from.x + shotForce.x * t, from.y + shotForce.y * t + 0.5f * g * t * t};
}

void SpearManager::DrawTrajectory() {
    if (!trajectoryObj) return;
    // Dots are made once; a longer preview bought in the level shows the dots there are.
    int count = std::min(dotsAmount, static_cast<int>(trajectoryObj->ChildCount()));
    for (int i = 0; i < count; ++i)
        trajectoryObj->Child(i)->transform.SetPosition(Vec3{GetTrajectory(i), 0});
}

void SpearManager::PointSpearAlong(Vec2 direction) {
    // A zero vector has no direction, so the spear keeps its angle.
    if (!spear || direction.SqrLength() == 0) return;
    spear->transform.SetRotation(std::atan2(direction.y, direction.x) * kRadToDeg);
}

void SpearManager::RotateSpear() {
    if (shot) {
        if (rb) PointSpearAlong(rb->velocity());
    } else if (aiming) {
        // The line to dot 1 includes the drop from gravity up to there, which shotForce alone does
        // not.
        PointSpearAlong(GetTrajectory(1) - SpearPosition());
    }
}

void SpearManager::Shoot(Vec2 launchVelocity) {
    if (!Usable(launchVelocity)) {
        Log::Warning("SpearManager: no throw at a launch velocity that is not a number");
        return;
    }
    SoundManager::Play("Throw");
    if (rb) {
        // The constraints go first, since a body with its position frozen could not fly off.
        rb->SetConstraints(RigidbodyConstraints::None);
        rb->SetVelocity(launchVelocity);
    }
    SaveOldTrajectory();
}

// Keeps only the latest preview, copied from where the last aim drew the dots and hidden until
// SpawnSpear shows it for the next try.
void SpearManager::SaveOldTrajectory() {
    if (oldTrajectoryObj) world().Destroy(oldTrajectoryObj.get());
    oldTrajectoryObj = world().CreateObject("OldTrajectory");
    if (!trajectoryObj) return;
    for (const auto& dot : trajectoryObj->children()) {
        GameObject* copy = Instantiate(dotPrefab, dot->transform.Position(),
                                       dot->transform.Rotation(), oldTrajectoryObj.get());
        if (!copy) continue;
        if (auto* sprite = copy->GetComponentInChildren<SpriteRenderer>(true))
            sprite->color = kOldTrajectoryTint;
    }
    oldTrajectoryObj->SetActive(false);
}

// Leaves shot, collided and the other throw flags alone; while shot or reseting is set,
// InAimingArea still refuses an aim.
void SpearManager::SpawnSpear() {
    // The spear of the last try stays where it stuck.
    if (spear) spear->SetParent(nullptr, true);
    spear = Instantiate(spearPrefab, spearSpawnPos, spearSpawnRot, &gameObject());
    if (!spear) {
        // Otherwise rb would still refer to the body of the previous spear.
        rb = nullptr;
        return;
    }
    if (auto* s = spear->GetComponent<Spear>()) s->maxCollisions = penetration;
    rb = spear->GetComponent<Rigidbody2D>();
    FreezeInHand(rb.get());
    LevelManager* lm = LevelManager::Current();
    if (lm && lm->cam)
        if (auto* follow = lm->cam->gameObject().GetComponent<CameraMovement>())
            follow->target = spear;
    if (auto* anim = gameObject().GetComponent<Animator>()) anim->SetTrigger("SpawnSpear");
    // The new spear's renderers first, so that the new spear, not the old, gets the order.
    RefreshSpear();
    SetSpearSortingOrder(lm ? lm->tries : 0);
    if (oldTrajectoryObj) oldTrajectoryObj->SetActive(true);
}

// With a handleOrder of 3, the end, handle and tip get the orders 2, 3 and 4.
void SpearManager::SetSpearSortingOrder(int handleOrder) {
    SetOrder(spearTip, handleOrder + 1);
    SetOrder(spearHandle, handleOrder);
    SetOrder(spearEnd, handleOrder - 1);
}

void SpearManager::Reflect(Reflector& r) {
    r.Field("rb", rb);
    r.Field("spear", spear);
    r.Field("spearPrefab", spearPrefab);
    r.Field("spearSpawnPos", spearSpawnPos);
    r.Field("spearSpawnRot", spearSpawnRot);
    r.Field("trajectoryObj", trajectoryObj);
    r.Field("oldTrajectoryObj", oldTrajectoryObj);
    r.Field("dotPrefab", dotPrefab);
    r.Field("impactParticles", impactParticles);
    r.Field("bloodParticles", bloodParticles);
    r.Field("spearSpeed", spearSpeed);
    r.Field("maxCharge", maxCharge);
    r.Field("defaultDotsAmount", defaultDotsAmount);
    r.Field("dotsAmount", dotsAmount);
    r.Field("dotsSeparation", dotsSeparation);
    r.Field("dotsShift", dotsShift);
    r.Field("shot", shot);
    r.Field("aiming", aiming);
    r.Field("swiping", swiping);
    r.Field("holding", holding);
    r.Field("reseting", reseting);
    r.Field("collided", collided);
    r.Field("xSeperator", xSeperator);
    r.Field("mousePos", mousePos);
    r.Field("shotForce", shotForce);
    r.Field("spearTip", spearTip);
    r.Field("spearHandle", spearHandle);
    r.Field("spearEnd", spearEnd);
    r.Field("damage", damage);
    r.Field("penetration", penetration);
    r.Field("trajectory", trajectory);
}

}  // namespace vh
