/*
 * Takes the camera through a level: the wait at the start framing, the pan home, the zoom to the
 * home size, then swiping, following a thrown spear and returning to the next one. Tests run whole
 * frames, or call FixedUpdate directly to take exactly one camera step. A level is opened before
 * the camera is used, and PlayIntro comes first where the test is about what follows the intro.
 * The camera and the thrower share the flags shot, collided, reseting and swiping, which the tests
 * set and read to move between phases.
 */
#include "game/camera/camera_movement.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/storage/preferences.hpp"
#include "game/camera/announcement_text.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "tests/game/camera/presentation_fixture.hpp"
#include "tests/support/service_doubles.hpp"

namespace vh::test {
namespace {

// The fixture level: screen 1280x720, camera size 5 at y 1, start framing (30, 2) at
// size 7, offset y 2, swipe limits [0, 40] at 0.05 units per pixel, spear at (-8, -3).
constexpr float kHalfWidth = 5 * 1280.f / 720.f;
// The left edge of the home view lies on the spear's x of -8, so the centre is half a width
// further right: 8.889 - 8 = 0.889.
constexpr float kHomeX = kHalfWidth - 8;

TEST(AnnouncementText, ByLevelNumber) {
    LevelsManager levels;  // 30 levels per stage
    const LocalizedString boss("bossAnnouncement");
    auto stage = [](const char* n) { return LocalizedString("stageAnnouncement", {n}); };
    // Multiples of 30 are boss levels and come before anything else, except that 0 gives nothing.
    // Stages 2 and 3 are announced on their first level, 31 and 61, but stage 1 only on level 3.
    const struct {
        int level;
        std::optional<LocalizedString> text;
    } cases[] = {
        {30, boss},        {60, boss},         {90, boss},        {31, stage("2")},
        {61, stage("3")},  {1, std::nullopt},  {2, std::nullopt}, {3, stage("1")},
        {4, std::nullopt}, {32, std::nullopt}, {0, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AnnouncementFor(c.level, levels), c.text) << c.level;
}

using CameraMovementTest = PresentationTest;

TEST_F(CameraMovementTest, WaitsAtTheStartFramingWithAimingBlocked) {
    OpenLevel();
    EXPECT_FLOAT_EQ(movement().cameraBounds.x, kHalfWidth);
    EXPECT_FLOAT_EQ(movement().cameraBounds.y, 5);
    EXPECT_FLOAT_EQ(movement().endPos.x, kHomeX);
    EXPECT_FLOAT_EQ(movement().endPos.y, 1);
    // The lead ahead of a followed spear is half the home x, about 0.444.
    EXPECT_FLOAT_EQ(movement().cameraOffset.x, kHomeX * 0.5f);
    EXPECT_FLOAT_EQ(movement().cameraOffset.y, 2);
    EXPECT_FLOAT_EQ(movement().defaultSize, 5);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 7);
    // Raising the centre by the difference in size keeps the bottom edge where the default size
    // would have it: 4 - 7 = 2 - 5 = -3.
    EXPECT_EQ(cameraPos(), (Vec2{30, 4}));  // startPos.y + startSize - defaultSize

    t.Frames(30);  // half the start delay
    EXPECT_FALSE(movement().ready);
    // While reseting is set the player cannot aim.
    EXPECT_TRUE(thrower().reseting);
    EXPECT_EQ(cameraPos(), (Vec2{30, 4}));
    EXPECT_EQ(movement().target.get(), &spear());
}

TEST_F(CameraMovementTest, PansHomeThenZoomsBeforeAimingAndSwiping) {
    OpenLevel();
    // One frame more than the start delay of 60.
    t.Frames(61);
    ASSERT_TRUE(movement().ready);
    // The pan runs at a fifth of the follow speed (0.6 per step), at the start size.
    movement().FixedUpdate();
    EXPECT_FLOAT_EQ(cameraPos().x, 30 - 0.6f);
    EXPECT_FLOAT_EQ(cameraPos().y, 1 + 7 - 5);
    // About 28.5 units are left, or 48 steps of 0.6, so the cap of 100 only ends a pan that never
    // arrives. The exact comparison works because the last step lands on the home x instead of
    // passing it.
    for (int i = 0; i < 100 && cameraPos().x != kHomeX; ++i) movement().FixedUpdate();
    ASSERT_FLOAT_EQ(cameraPos().x, kHomeX);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 7);

    // Home, but the size is still 2 above the target: no aiming until within 1, no
    // swiping until within 0.01.
    bool aimedBeforeSwiping = false;
    // Aiming is checked against the size after each step. The flag records that some step fell
    // between the two thresholds, with aiming free and swiping not yet allowed; without it, both
    // being released together would pass.
    for (int i = 0; i < 300 && !movement().allowSwipe; ++i) {
        movement().FixedUpdate();
        const float over = camera().orthographicSize - 5;
        EXPECT_EQ(thrower().reseting, over > 1) << over;
        if (!thrower().reseting && over > 0.01f) aimedBeforeSwiping = true;
    }
    EXPECT_TRUE(aimedBeforeSwiping);
    EXPECT_TRUE(movement().allowSwipe);
    EXPECT_LE(camera().orthographicSize - 5, 0.01f);
    EXPECT_FALSE(thrower().swiping);
    // The bottom edge of the view stays where the home view's is.
    EXPECT_NEAR(cameraPos().y - camera().orthographicSize, 1 - 5, 1e-4f);
}

TEST_F(CameraMovementTest, StartSmallerThanTheTargetStopsZoomingOnArrival) {
    OpenLevel();
    camera().orthographicSize = 3;
    // The same bottom-edge rule as the normal start framing, now with size 3: 2 + 3 - 5 = 0.
    camera().transform().SetPosition(Vec3{30, 2 + 3 - 5, 0});
    PlayIntro();
    EXPECT_FALSE(thrower().reseting);
    const float size = camera().orthographicSize;
    EXPECT_LT(size, 5);
    // The size stays where the arrival left it, short of 5, and does not creep on towards it.
    t.Frames(60);
    EXPECT_FLOAT_EQ(camera().orthographicSize, size);
}

TEST_F(CameraMovementTest, IntroWaitsForTheLoaderToFinish) {
    // This flag is static and outlives the test, so it must be false again before the end or later
    // intros would wait too.
    SceneLoadingManager::loading = true;
    OpenLevel();
    // Twice the start delay passes without effect while the loader is busy.
    t.Frames(120);
    EXPECT_FALSE(movement().ready);
    // The loader may take the ready report back before the camera looks.
    SceneLoadingManager::loading = false;
    t.Frames(61);
    EXPECT_TRUE(movement().ready);
}

struct SwipeCase {
    const char* name;
    int level;
    float pressX;  // screen pixels; the aiming band ends at world x -5 (144 px)
    // In world units: a drag of 100 pixels at 0.05 gives 5. Zero means the press must not start a
    // swipe at all, so the swiping flag is checked against it too.
    float cameraTravel;
};

class CameraSwipeTest : public PresentationTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(CameraSwipeTest, DragsTheViewOnlyFromRightOfTheAimingBand) {
    const SwipeCase& c = GetParam();
    OpenLevel(c.level);
    PlayIntro();
    t.world.input.PointerDown({c.pressX, 360});
    t.Frames(2);
    t.world.input.SetPointer({c.pressX - 100, 360});  // drag left: the view goes right
    movement().FixedUpdate();
    EXPECT_NEAR(cameraPos().x - kHomeX, c.cameraTravel, 1e-4f);
    EXPECT_EQ(thrower().swiping, c.cameraTravel != 0);

    t.world.input.PointerUp({c.pressX - 100, 360});
    // The release is noticed in the next step, which clears the press position so that a later
    // press does not continue from this one.
    movement().FixedUpdate();
    EXPECT_FALSE(movement().canSwipe);
    EXPECT_EQ(movement().clickPos, Vec2{});
    EXPECT_FALSE(thrower().swiping);
}

// The last case repeats the press of the first and changes only the level, so the level alone is
// what stops the swipe.
INSTANTIATE_TEST_SUITE_P(Presses, CameraSwipeTest,
                         ::testing::Values(SwipeCase{"RightOfTheBand", 2, 640, 100 * 0.05f},
                                           SwipeCase{"InsideTheBand", 2, 100, 0},
                                           SwipeCase{"LevelOneNeverSwipes", 1, 640, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CameraMovementTest, SwipeStopsAtTheMapLimitsAndWhenAPopupOpens) {
    OpenLevel();
    PlayIntro();
    t.world.input.PointerDown({640, 360});
    t.Frames(1);
    // From 640 to -5000 is 5640 pixels, or 282 units at 0.05, far past the limit of 40.
    t.world.input.SetPointer({-5000, 360});
    movement().FixedUpdate();
    EXPECT_FLOAT_EQ(cameraPos().x, 40);  // mapLimits.y
    t.world.input.SetPointer({5000, 360});
    movement().FixedUpdate();
    EXPECT_FLOAT_EQ(cameraPos().x, 0);  // mapLimits.x

    // An entry in the popup list is enough to end the swipe. The pointer then goes left, which
    // would pull the view right from 0 if the swipe were still on.
    gm().popup->popupList.emplace_back(
        t.world.CreateObject("info(0)", gm().gameObject().Find("PopupUI")));
    t.world.input.SetPointer({0, 360});
    movement().FixedUpdate();
    EXPECT_FALSE(movement().canSwipe);
    EXPECT_FALSE(thrower().swiping);
    EXPECT_FLOAT_EQ(cameraPos().x, 0);
}

TEST_F(CameraMovementTest, FollowsTheSpearAndReturnsToTheNextOneClearingTheFlags) {
    OpenLevel();
    PlayIntro();
    thrower().shot = true;
    spear().transform.SetPosition(Vec3{20, 10, 0});
    // Enough steps for position and size to settle: x at 20 + 0.444, size at 7 and y at 1 + 7 - 5
    // = 3.
    for (int i = 0; i < 200; ++i) movement().FixedUpdate();
    // Lead ahead of the spear; the view grows with its height: 2 + 10 / 2.
    EXPECT_NEAR(cameraPos().x, 20 + kHomeX * 0.5f, 1e-4f);
    EXPECT_NEAR(camera().orthographicSize, 7, 1e-3f);
    EXPECT_NEAR(cameraPos().y, 1 + camera().orthographicSize - 5, 1e-4f);
    EXPECT_TRUE(thrower().shot);

    // The next spear is in hand: the camera travels back with a doubled lead.
    thrower().collided = true;
    thrower().reseting = true;
    spear().transform.SetPosition(Vec3{-8, -3, 0});
    movement().FixedUpdate();
    // One step back covers 1.5 units, from about 20.444 to 18.944.
    EXPECT_NEAR(cameraPos().x, 20 + kHomeX * 0.5f - 1.5f, 1e-3f);
    // The flags are cleared on arrival, so reseting going false ends the loop. The doubled lead is
    // the full home x, which puts the camera at -8 + 0.889 = -7.111.
    for (int i = 0; i < 100 && thrower().reseting; ++i) movement().FixedUpdate();
    EXPECT_FLOAT_EQ(cameraPos().x, -8 + kHomeX);
    EXPECT_FALSE(thrower().reseting);
    EXPECT_FALSE(thrower().shot);
    EXPECT_FALSE(thrower().collided);
}

TEST_F(CameraMovementTest, OnlyTheHeightFollowsUntilTheSpearPassesTheLead) {
    OpenLevel();
    PlayIntro();
    thrower().shot = true;
    // At x -2 the spear is still left of the lead of 0.444, so the view keeps its home x. Its
    // height of 8 asks for size 2 + 8 / 2 = 6, and the centre rises with the size.
    spear().transform.SetPosition(Vec3{-2, 8, 0});
    movement().FixedUpdate();
    EXPECT_FLOAT_EQ(cameraPos().x, kHomeX);
    EXPECT_GT(cameraPos().y, 1);
}

TEST_F(CameraMovementTest, ClampsTheViewInsideTheLevel) {
    OpenLevel();
    PlayIntro();
    // Idle: a view pushed below the home view's bottom edge comes back up.
    camera().transform().SetPosition(Vec3{kHomeX, -50, 0});
    movement().FixedUpdate();
    EXPECT_NEAR(cameraPos().y, 1 + camera().orthographicSize - 5, 1e-4f);

    // Framing the end high up and far right: y at most 100, x at most mapLimits.y + 50.
    movement().gameOver = true;
    thrower().shot = true;
    spear().transform.SetPosition(Vec3{500, 300, 0});
    // The spear is far outside both limits, so the view has a long way to go and must then stand
    // exactly on them: 100 in height and 40 + 50 = 90 across.
    for (int i = 0; i < 2000; ++i) movement().FixedUpdate();
    EXPECT_FLOAT_EQ(cameraPos().y, 100);
    EXPECT_FLOAT_EQ(cameraPos().x, 90);
}

TEST_F(CameraMovementTest, GameOverWithoutABossZoomsInAtAThirdOfTheSpeed) {
    OpenLevel();
    PlayIntro();
    movement().gameOver = true;
    thrower().shot = true;
    spear().transform.SetPosition(Vec3{20, -3, 0});
    for (int i = 0; i < 2000; ++i) movement().FixedUpdate();
    // The end framing is the default size divided by 1.5, about 3.333.
    EXPECT_NEAR(camera().orthographicSize, 5 / 1.5f, 1e-3f);
    // Still 0.5 after 2000 steps, so the speed is cut once when the game ends and not again in
    // each step.
    EXPECT_FLOAT_EQ(movement().followSpeed, 0.5f);
}

// The fixture is set for 16:9; a 4:3 screen widens every view to the 16:9 width (a zoom
// of 4/3) on the same bottom edge, and the framing follows the screen when it changes.
TEST_F(CameraMovementTest, ResizingReframesTheIntroTheHomeAndAFollowedSpear) {
    OpenLevel();
    // 1.778 / 1.333 = 1.333, which takes the default size from 5 to 6.667 and the start size from
    // 7 to 9.333. The screen is changed only after the level is open, so this is a resize and not
    // a first layout.
    const float zoom = (16.f / 9) / (4.f / 3);
    t.world.input.screenWidth = 1024;
    t.world.input.screenHeight = 768;
    t.Frames(1);
    EXPECT_FLOAT_EQ(movement().defaultSize, 5 * zoom);
    EXPECT_FLOAT_EQ(camera().orthographicSize, 7 * zoom);
    EXPECT_NEAR(cameraPos().y - camera().orthographicSize, 2 - 5, 1e-4f);  // intro's bottom
    // The framing worked out for a given screen must agree with where the live camera stands.
    EXPECT_EQ(movement().StartView(1024, 768).center(), cameraPos());

    PlayIntro();
    const Bounds home = movement().HomeView(1024, 768);
    EXPECT_NEAR(home.min.x, -8, 1e-4f);
    // Half the height, 6.667, times 4/3 is again 8.889, so the home x does not change either.
    EXPECT_NEAR(home.max.x, kHomeX + kHalfWidth, 1e-4f);  // as wide as at 16:9
    EXPECT_NEAR(home.min.y, 1 - 5, 1e-4f);
    EXPECT_NEAR(cameraPos().x, kHomeX, 1e-5f);

    thrower().shot = true;
    spear().transform.SetPosition(Vec3{20, 10, 0});
    for (int i = 0; i < 200; ++i) movement().FixedUpdate();
    // Kept from before the second resize, to compare with the view after it.
    const float bottom = cameraPos().y - camera().orthographicSize;
    const float size = camera().orthographicSize;
    t.world.input.screenWidth = 2340;
    t.world.input.screenHeight = 1080;
    // A single step has to reframe the view completely; the bottom edge may not drift while the
    // size changes.
    movement().FixedUpdate();
    EXPECT_NEAR(cameraPos().y - camera().orthographicSize, bottom, 1e-3f);
    EXPECT_LT(camera().orthographicSize, size);
    // This screen is wider than 16:9, so the size goes back to 5 without extra zoom. The centre
    // moves right to keep the left edge at -8: 10.833 - 8 = 2.833.
    EXPECT_FLOAT_EQ(movement().endPos.x, 5 * 2340.f / 1080 - 8);
    EXPECT_FLOAT_EQ(movement().cameraOffset.x, movement().endPos.x / 2);
}

TEST_F(CameraMovementTest, PausedCameraStandsStill) {
    OpenLevel();
    PlayIntro();
    thrower().shot = true;
    spear().transform.SetPosition(Vec3{20, 10, 0});
    gm().paused = true;
    // With the spear this far away an unpaused step would move the view, so standing still is down
    // to the pause.
    movement().FixedUpdate();
    EXPECT_FLOAT_EQ(cameraPos().x, kHomeX);
    gm().paused = false;
}

TEST_F(CameraMovementTest, KeyKLetsThePlayerThrowAgain) {
    OpenLevel();
    thrower().shot = true;
    t.world.input.KeyDown("K");
    // The key is handled in a normal frame, and the intro does not have to be over.
    t.Frames(1);
    EXPECT_FALSE(thrower().shot);
}

struct ShopCase {
    const char* name;
    int level;
    int coins;
    bool owned;
    bool suggested;
};

class ShopSuggestionTest : public PresentationTest,
                           public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopSuggestionTest, SuggestsTheForkOnceRightAfterThePan) {
    const ShopCase& c = GetParam();
    // Coins and ownership are set before the level opens, so they are in place whenever the
    // suggestion is decided.
    gm().coins = c.coins;
    if (c.owned) gm().im->itemsBought.at(gm().im->GetIndexByName("1_fork")).bought = true;
    OpenLevel(c.level);
    PlayIntro();
    t.Frames(60);
    EXPECT_EQ(movement().shopItemPopupShown, c.suggested);
    GameObject* offer = gm().popup->mostRecentPopup.get();
    // No popup at all and a popup of another name both count as not suggested, so the null check
    // belongs to the comparison.
    EXPECT_EQ(offer && offer->name == "shopItem(0)", c.suggested);
}

// 100 coins is just enough and 99 is not. The owned and other-level cases have 500, so money
// cannot be what stops them.
INSTANTIATE_TEST_SUITE_P(Levels, ShopSuggestionTest,
                         ::testing::Values(ShopCase{"LevelEightAffordable", 8, 100, false, true},
                                           ShopCase{"LevelEightTooPoor", 8, 99, false, false},
                                           ShopCase{"LevelEightAlreadyOwned", 8, 500, true, false},
                                           ShopCase{"OtherLevel", 7, 500, false, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(CameraMovementTest, LevelThreeReportsTheWelcomeAchievementOnce) {
    ServiceDoubles services;
    services.games.signedIn = true;
    OpenLevel(3);
    // The second frame would add a second report if the achievement were sent each frame; the list
    // must hold exactly one.
    t.Frames(2);
    EXPECT_EQ(Preferences::GetInt("achievement_welcome"), 1);
    EXPECT_EQ(services.games.reports, std::vector<std::string>{"achievement id-welcome 100"});
}

}  // namespace
}  // namespace vh::test
