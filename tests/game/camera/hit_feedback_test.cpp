/*
 * Drives the camera shake that answers a hit, checked through the camera's draw offset after each
 * stepped frame. A shake is started by strength, and its size, its end and its precedence over
 * another shake are read from that offset. The last test covers the step before it, where a hit is
 * sorted into a kind and the kind gives a strength.
 */
#include "game/camera/hit_feedback.hpp"

#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "game/gameplay/enemy.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

class HitFeedbackTest : public ::testing::Test {
  protected:
    HitFeedbackTest() {
        GameObject* o = t.world.CreateObject("Main Camera");
        // Off the origin, so a shake that reset the camera's position would show as well as one
        // that moved it.
        o->transform.SetPosition({3, 1, 0});
        camera = o->AddComponent<Camera>();
        feel = o->AddComponent<HitFeedback>();
    }
    TestWorld t{VORNHOLD_TEST_DATA "/gameplay"};
    Camera* camera = nullptr;
    HitFeedback* feel = nullptr;
};

TEST_F(HitFeedbackTest, AShakeMovesOnlyThePictureAndFadesOutInItsTime) {
    t.Frames(1);
    feel->Shake(feel->killShake);
    float largest = 0;
    for (int frame = 0; frame < 17; ++frame) {  // within 0.3 s
        t.Frames(1);
        largest = std::max(largest, camera->drawOffset.Length());
        EXPECT_LE(camera->drawOffset.Length(), feel->killShake * 1.23f);
        EXPECT_EQ(camera->transform().Position(), (Vec3{3, 1, 0})) << "the camera stays put";
    }
    // The upper bound alone would also pass if the picture never moved.
    EXPECT_GT(largest, feel->killShake * 0.5f);
    t.Frames(3);
    EXPECT_EQ(camera->drawOffset, (Vec2{})) << "over after shakeSeconds";
}

TEST_F(HitFeedbackTest, AStrongerHitTakesOverAWeakerOneButNotTheOtherWayRound) {
    t.Frames(1);
    feel->Shake(feel->hitShake);
    t.Frames(1);
    feel->Shake(feel->killShake);
    t.Frames(2);
    const float strong = camera->drawOffset.Length();
    EXPECT_GT(strong, feel->hitShake * 1.2f);
    feel->Shake(feel->hitShake);  // lost in the kill's shake
    // Counted from the kill's shake this makes 2 + 17 = 19 frames of 1/60 s, about 0.32 s; a shake
    // restarted by the weak hit would be only 17 frames old, about 0.28 s.
    t.Frames(17);                 // the kill's 0.3 s are over; a new shake would still run
    EXPECT_EQ(camera->drawOffset, (Vec2{})) << "the weak hit did not start the shake again";
}

TEST_F(HitFeedbackTest, HitsAreToldApartAndEachShakesHarderThanAPlainOne) {
    GameObject* o = t.world.CreateObject("Goblin");
    Enemy* enemy = o->AddComponent<Enemy>();
    // The enemy holds the state after the hit, the other arguments the state before it. Kill needs
    // the change from not killed to killed and outranks Boss.
    struct Case {
        bool killedBefore, killedNow;
        const char* tag;
        int healthBefore;
        bool armor;
        HitKind kind;
    } cases[] = {
        {false, true, "Enemy", 1, false, HitKind::Kill},
        {false, true, "Boss", 1, false, HitKind::Kill},
        {false, false, "Boss", 5, false, HitKind::Boss},
        {false, false, "Enemy", 2, true, HitKind::Armor},
        {false, false, "Enemy", 2, false, HitKind::Hit},
        {true, true, "Enemy", 0, false, HitKind::Hit},  // a hit on one already down
    };
    for (const Case& c : cases) {
        o->tag = c.tag;
        enemy->killed = c.killedNow;
        EXPECT_EQ(HitFeedback::KindOf(*enemy, c.killedBefore, c.healthBefore, c.armor), c.kind)
            << c.tag << " health " << c.healthBefore;
    }
    for (HitKind kind : {HitKind::Armor, HitKind::Boss, HitKind::Kill})
        EXPECT_GT(feel->StrengthOf(kind), feel->StrengthOf(HitKind::Hit));
}

}  // namespace
}  // namespace vh::test
