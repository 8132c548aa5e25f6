#pragma once
// The thrower of a level, on the object named "SpearManager". It holds the spear about to
// be thrown (its child "Spear"), turns the player's drag into a launch velocity like a
// slingshot, previews the flight with the dots under its child "Trajectory", launches the
// spear on release, keeps a faded copy of the last preview and puts a new spear in hand
// for every try. The spear's stats come from the selected parts: damage (tip),
// penetration (handle) and extra preview dots (end).
//
// The throw's flags are shared with the spear, the level and the camera:
//   shot      a throw was released and its try is not reset yet
//   aiming    the pointer is pressed left of the spear in the aiming area; dots shown
//   swiping   the camera is being dragged (the camera writes it)
//   holding   the pointer was pressed in the aiming area and is still down
//   reseting  a new spear is in hand and the camera travels back to the thrower
//   collided  the thrown spear has started to stick (the spear writes it)
#include <string>

#include "engine/math/vec.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/prefab_ref.hpp"

namespace vh {

class Rigidbody2D;

class SpearManager : public Behaviour {
  public:
    // A press this close to the spear, or closer, is not an aim.
    static constexpr float kNoAimRadius = 2.0f;

    Ref<Rigidbody2D> rb;  // body of the current spear
    Ref<GameObject> spear;
    PrefabRef spearPrefab;
    Vec3 spearSpawnPos;
    float spearSpawnRot = 0;  // degrees
    Ref<GameObject> trajectoryObj;
    Ref<GameObject> oldTrajectoryObj;
    PrefabRef dotPrefab;
    PrefabRef impactParticles;
    PrefabRef bloodParticles;
    float spearSpeed = 1;  // launch speed (units per second) per unit of drag
    float maxCharge = 1;   // longest drag that counts, world units
    int defaultDotsAmount = 10;
    int dotsAmount = 0;
    float dotsSeparation = 1;  // physics steps between two dots
    float dotsShift = 0;       // physics steps before the first dot
    bool shot = false;
    bool aiming = false;
    bool swiping = false;
    bool holding = false;
    bool reseting = false;
    bool collided = false;
    float xSeperator = 3;  // aiming reaches this far right of the spear; beyond, the view swipes
    Vec2 mousePos;
    Vec2 shotForce;
    Ref<SpriteRenderer> spearTip;
    Ref<SpriteRenderer> spearHandle;
    Ref<SpriteRenderer> spearEnd;
    int damage = 0;
    int penetration = 0;
    int trajectory = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The thrower of the running level, or none.
    static SpearManager* Current();

    void SetUpSpear(bool first);
    void RefreshSpear();
    void SpawnSpear();
    // The velocity a drag gives: capped at maxCharge, times spearSpeed, never faster than
    // kMaxLaunchSpeed; NaN when the drag is no number at all (then nothing is thrown).
    Vec2 LaunchVelocity(Vec2 drag) const;
    static constexpr float kMaxLaunchSpeed = 1000;  // units per second
    void Shoot(Vec2 launchVelocity);
    void DrawTrajectory();
    void SaveOldTrajectory();
    void RotateSpear();
    // Where dot i of the preview lies for the current shotForce: free flight under the
    // world's gravity from the spear's position.
    Vec2 GetTrajectory(int i) const;
    void SetSpearSortingOrder(int handleOrder);
    Vec2 SpearPosition() const;

    void Reflect(Reflector& r) override;

  private:
    bool InAimingArea() const;
    void ShowTrajectory(bool shown);
    void PointSpearAlong(Vec2 direction);
};

}  // namespace vh
