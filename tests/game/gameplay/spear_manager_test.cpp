/*
 * Aims and throws a spear through the pointer in an opened level and checks the launch velocity,
 * the dotted preview, the flight and the spear that comes next. The pointer is placed at world
 * offsets from the spear, frames run so that the manager takes it in, and then its public state is
 * read. A drag becomes shotForce, which shapes the points of GetTrajectory; a valid release makes
 * the throw, and SpawnSpear puts a new spear in hand. Some tests leave the pointer out and set
 * shotForce or call Launch, Shoot or LaunchVelocity directly.
 */
#include "game/gameplay/spear_manager.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "game/menus/popup_manager.hpp"
#include "tests/game/gameplay/gameplay_fixture.hpp"

namespace vh::test {
namespace {

using SpearManagerTest = GameplayTest;

struct AimCase {
    const char* name;
    Vec2 press;    // offset from the spear
    Vec2 release;  // offset from the spear
    bool throws;
    // Puts the manager into a blocking state once the level is open and before the press; null
    // leaves the level as it opened.
    std::function<void(SpearManager&)> before = nullptr;
};

// Press, hold a few frames, move to the release point, release there.
TEST_F(SpearManagerTest, OnlyAReleaseWhileAimingInTheAimingAreaThrows) {
    // The limit itself does not throw: 2 units away still counts as inside the circle, while (-3,
    // -0.5) is about 3.04 away and to the left. The cases with two different points show that a
    // good press is not enough, because the release point has to be valid too.
    const AimCase cases[] = {
        {"pulled back", {-3, -0.5f}, {-3, -0.5f}, true},
        {"inside the 2-unit circle", {-1.9f, 0}, {-1.9f, 0}, false},
        {"exactly 2 units away", {-2, 0}, {-2, 0}, false},
        {"pulled back, released inside the circle", {-3, 0}, {-1, 0}, false},
        {"level with the spear", {0, 2.5f}, {0, 2.5f}, false},
        {"in the band right of the spear", {2.5f, 0}, {2.5f, 0}, false},
        {"beyond the band", {3.5f, 0}, {3.5f, 0}, false},
        {"pulled back, then moved right of the spear", {-3, 0}, {1, 2.5f}, false},
        {"while the camera travels back",
         {-3, -0.5f},
         {-3, -0.5f},
         false,
         [](SpearManager& sm) { sm.reseting = true; }},
        {"while swiping",
         {-3, -0.5f},
         {-3, -0.5f},
         false,
         [](SpearManager& sm) { sm.swiping = true; }},
        {"while a popup is open",
         {-3, -0.5f},
         {-3, -0.5f},
         false,
         [](SpearManager& sm) {
             // An entry in popupList is enough to count as an open popup, so a plain object will
             // do here.
             PopupManager& popups = *GameManager::gm->popup;
             popups.popupList.emplace_back(
                 sm.world().CreateObject("info(0)", popups.gameObject().Find("PopupUI")));
         }},
    };
    for (const AimCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened again for each case, so that a throw or a blocking flag does not reach the next
        // one.
        Open("Level_1");
        if (c.before) c.before(sm());
        // Read once before the press, so that press and release are measured from the same point.
        const Vec2 at = sm().SpearPosition();
        t.world.input.PointerDown(ScreenOf(at + c.press));
        t.Frames(3);
        t.world.input.SetPointer(ScreenOf(at + c.release));
        t.Frames(2);
        t.world.input.PointerUp(ScreenOf(at + c.release));
        t.Frames(1);
        EXPECT_EQ(sm().shot, c.throws);
        // The throw is what lifts the freeze on the body, so its constraints must change exactly
        // when shot does.
        EXPECT_EQ(sm().rb->constraints() == RigidbodyConstraints::None, c.throws);
        EXPECT_FALSE(sm().holding);
    }
}

TEST_F(SpearManagerTest, AimingShowsTheDotsAndPointsTheSpearAtDotOne) {
    Open("Level_1");
    const Vec2 at = sm().SpearPosition();
    EXPECT_FALSE(sm().trajectoryObj->activeSelf());
    t.world.input.PointerDown(ScreenOf(at + Vec2{-3, -1}));
    t.Frames(2);
    EXPECT_TRUE(sm().aiming);
    EXPECT_TRUE(sm().holding);
    EXPECT_TRUE(sm().trajectoryObj->activeSelf());
    // Ten dots plus the default end's two.
    ASSERT_EQ(sm().trajectoryObj->ChildCount(), 12u);
    // Indexes 10 and 11 are the two dots the end part adds; they lie on the same curve as the
    // first ten.
    for (int i = 0; i < 12; ++i) {
        Vec2 dot = sm().trajectoryObj->Child(i)->transform.Position().xy();
        EXPECT_NEAR(dot.x, sm().GetTrajectory(i).x, 1e-4f);
        EXPECT_NEAR(dot.y, sm().GetTrajectory(i).y, 1e-4f);
    }
    // The expected angle is that of the straight line from the spear to dot 1, in degrees. Gravity
    // has already bent the curve by then, so it differs slightly from the launch direction.
    Vec2 towards = sm().GetTrajectory(1) - at;
    EXPECT_NEAR(sm().spear->transform.Rotation(), std::atan2(towards.y, towards.x) * kRadToDeg,
                1e-3f);
    // Level with the spear the preview hides while the pointer stays down.
    t.world.input.SetPointer(ScreenOf(at + Vec2{0.5f, 2.5f}));
    t.Frames(1);
    EXPECT_FALSE(sm().aiming);
    EXPECT_TRUE(sm().holding);
    EXPECT_FALSE(sm().trajectoryObj->activeSelf());
}

TEST_F(SpearManagerTest, LaunchSpeedIsCappedAtMaxChargeTimesSpearSpeed) {
    Open("Level_1");
    const Vec2 at = sm().SpearPosition();
    // Moves the pointer without pressing it; one frame is enough for shotForce to follow.
    auto forceFor = [&](Vec2 offset) {
        t.world.input.SetPointer(ScreenOf(at + offset));
        t.Frames(1);
        return sm().shotForce;
    };
    // maxCharge 3, spearSpeed 6.
    Vec2 longDrag = forceFor({-8, -6});
    // (-2.4, -1.8) is exactly 3 long and points the same way as (-8, -6), which is 10 long. Cut to
    // a charge of 3, both give 3 * 6 = 18.
    Vec2 exactDrag = forceFor({-2.4f, -1.8f});
    EXPECT_NEAR(longDrag.x, exactDrag.x, 1e-3f);
    EXPECT_NEAR(longDrag.y, exactDrag.y, 1e-3f);
    EXPECT_NEAR(longDrag.Length(), 18, 1e-3f);
    // 1.5 long and so under the cap: 1.2 * 6 = 7.2 and 0.9 * 6 = 5.4, with the signs turned
    // because the throw goes against the drag.
    Vec2 shortDrag = forceFor({-1.2f, -0.9f});
    EXPECT_NEAR(shortDrag.x, 7.2f, 1e-3f);
    EXPECT_NEAR(shortDrag.y, 5.4f, 1e-3f);
}

// However far the drag, the velocity keeps its direction at the cap; a drag that is no
// number at all gives no throw.
TEST_F(SpearManagerTest, AnyDragGivesAFiniteBoundedVelocityOrNoThrow) {
    Open("Level_1");
    const float inf = std::numeric_limits<float>::infinity();
    // The finite drags are large enough that their squares overflow a float (1e20 squared is 1e40,
    // the largest float about 3.4e38), so a plain length would come out infinite and the direction
    // would be lost. LaunchVelocity gives its result for the drag as passed, without turning the
    // sign.
    const struct {
        Vec2 drag;
        Vec2 velocity;  // NaN: no throw
    } cases[] = {
        {{1e20f, 0}, {18, 0}},
        {{3e38f, 3e38f}, {18 / std::sqrt(2.f), 18 / std::sqrt(2.f)}},
        {{inf, 0}, {NAN, NAN}},
        {{NAN, 1}, {NAN, NAN}},
    };
    for (const auto& c : cases) {
        Vec2 v = sm().LaunchVelocity(c.drag);
        // NaN equals nothing, itself included, so it needs its own check and must skip the
        // comparisons below.
        if (std::isnan(c.velocity.x)) {
            EXPECT_TRUE(std::isnan(v.x) && std::isnan(v.y)) << c.drag.x;
            continue;
        }
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3f) << c.drag.x;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-3f) << c.drag.x;
    }
    // With a speed this large the cap on the charge no longer bounds the result; kMaxLaunchSpeed
    // has to.
    sm().spearSpeed = 1e30f;
    EXPECT_NEAR(sm().LaunchVelocity({-1, 0}).Length(), SpearManager::kMaxLaunchSpeed, 1e-2f);
}

TEST_F(SpearManagerTest, AReleaseAtAPointerThatIsNoNumberThrowsNothing) {
    Open("Level_1");
    // Infinitely far to the left, the side on which a finite drag would be accepted.
    const Vec2 nowhere{-std::numeric_limits<float>::infinity(), 0};
    t.world.input.PointerDown(nowhere);
    t.Frames(5);
    t.world.input.PointerUp(nowhere);
    t.Frames(5);
    EXPECT_FALSE(sm().shot);
    EXPECT_EQ(sm().rb->velocity(), Vec2{});
    // Goes past the pointer handling, so Shoot itself has to refuse the value, leave the body at
    // rest and log it.
    sm().Shoot({NAN, 0});
    t.Frames(1);
    EXPECT_EQ(sm().rb->velocity(), Vec2{});
    EXPECT_TRUE(t.LogContains("no throw at a launch velocity that is not a number"));
}

TEST_F(SpearManagerTest, TheFlightFollowsThePreview) {
    Open("Level_1");
    // Set by hand, so that the preview is compared with round numbers and no pointer is involved.
    sm().shotForce = {9, 9};
    // Dot i lies (3 i + 2) physics steps of 0.02 s along the free-flight parabola.
    const Vec2 from = sm().SpearPosition();
    for (int i : {0, 1, 5}) {
        float time = (3.f * i + 2) * 0.02f;
        Vec2 dot = sm().GetTrajectory(i);
        EXPECT_NEAR(dot.x, from.x + 9 * time, 1e-4f);
        EXPECT_NEAR(dot.y, from.y + 9 * time - 0.5f * 9.81f * time * time, 1e-4f);
    }
    Vec2 dot5 = sm().GetTrajectory(5);
    Launch({9, 9});
    t.Frames(20);  // 17 steps of 0.02 s: the time of dot 5
    Vec2 flown = sm().SpearPosition();
    // One step covers 9 * 0.02 = 0.18 along x, more than the 0.15 allowed, so a flight one step
    // early or late fails here.
    EXPECT_NEAR(flown.x, dot5.x, 0.15f);
    EXPECT_NEAR(flown.y, dot5.y, 0.15f);
    // Flying, the spear points along its velocity.
    Vec2 v = sm().rb->velocity();
    EXPECT_NEAR(sm().spear->transform.Rotation(), std::atan2(v.y, v.x) * kRadToDeg, 1.f);
}

TEST_F(SpearManagerTest, AThrowKeepsAFadedCopyOfItsPreviewForTheNextSpear) {
    Open("Level_1");
    const Vec2 at = sm().SpearPosition();
    t.world.input.PointerDown(ScreenOf(at + Vec2{-3, -1}));
    t.Frames(2);
    t.world.input.PointerUp(ScreenOf(at + Vec2{-3, -1}));
    t.Frames(1);
    ASSERT_TRUE(sm().shot);
    // Kept so that the last check looks at this same object after SpawnSpear.
    GameObject* old = sm().oldTrajectoryObj.get();
    ASSERT_NE(old, nullptr);
    // The copy is made at the throw but stays hidden until the next spear is in hand.
    EXPECT_FALSE(old->activeSelf());
    ASSERT_EQ(old->ChildCount(), sm().trajectoryObj->ChildCount());
    for (size_t i = 0; i < old->ChildCount(); ++i) {
        EXPECT_EQ(old->Child(i)->transform.Position(),
                  sm().trajectoryObj->Child(i)->transform.Position());
        EXPECT_EQ(old->Child(i)->GetComponent<SpriteRenderer>()->color,
                  Color::Rgba255(34, 34, 34, 150));
    }
    sm().SpawnSpear();
    EXPECT_TRUE(old->activeSelf());
}

TEST_F(SpearManagerTest, ANewSpearStartsInHandWhereTheFirstOneWas) {
    Open("Level_1");
    GameObject* first = sm().spear.get();
    const Vec3 spawn = first->transform.Position();
    Launch({10, 0});
    t.Frames(10);
    lm().tries = 4;
    sm().SpawnSpear();
    GameObject* next = sm().spear.get();
    ASSERT_NE(next, first);
    EXPECT_EQ(first->parent(), nullptr);  // the old spear stays in the level
    EXPECT_EQ(next->parent(), &sm().gameObject());
    EXPECT_EQ(next->transform.Position(), spawn);
    EXPECT_EQ(sm().rb.get(), next->GetComponent<Rigidbody2D>());
    EXPECT_EQ(sm().rb->constraints(), RigidbodyConstraints::FreezePosition);
    // A new spear takes its collision count from the manager's penetration.
    EXPECT_EQ(next->GetComponent<Spear>()->maxCollisions, sm().penetration);
    EXPECT_EQ(sm().spearTip->sortingOrder, 5);
    EXPECT_EQ(sm().spearHandle->sortingOrder, 4);
    EXPECT_EQ(sm().spearEnd->sortingOrder, 3);
    EXPECT_EQ(sm().spearHandle->sprite.assetName, "spear_handle_default");
}

TEST_F(SpearManagerTest, StatsComeFromTheSelectedParts) {
    // Stored before Open, so the level comes up with the bad name in place.
    prefs.SetString("spearTip", "1_unknown");  // repaired to the default
    Open("Level_1");
    EXPECT_EQ(prefs.GetString("spearTip"), "1_default");
    EXPECT_EQ(sm().damage, 1);
    EXPECT_EQ(sm().penetration, 1);
    EXPECT_EQ(sm().trajectory, 2);
    // Ten basic dots plus the trajectory value of 2.
    EXPECT_EQ(sm().dotsAmount, 12);
    EXPECT_EQ(spear().maxCollisions, 1);
}

}  // namespace
}  // namespace vh::test
