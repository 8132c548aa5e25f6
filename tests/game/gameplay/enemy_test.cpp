/*
 * Covers damage to enemies from hit to consequence: DealDamage lowers health, knocks off armor,
 * adds score and indicators, and at zero kills the enemy and takes it off the enemy manager's
 * list, which can end the level. The boss adds a second phase and breaks into pieces, and an enemy
 * on a joint can be torn loose or destroyed without being killed. Most hits are direct calls with
 * a damage and a direction; one test throws a real spear.
 */
#include "game/gameplay/enemy.hpp"

#include <gmock/gmock.h>

#include "engine/physics/collider.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/enemy_armor.hpp"
#include "game/gameplay/platform.hpp"
#include "tests/game/gameplay/gameplay_fixture.hpp"
#include "tests/support/service_doubles.hpp"

namespace vh::test {
namespace {

using ::testing::ElementsAre;

// Tests that use AddEnemy call Load, not Open, and run the first frame afterwards, so that the new
// enemy takes part in the level's set-up and is on the manager's list.
class EnemyTest : public GameplayTest {
  protected:
    // An ordinary enemy standing on the range's ground at x.
    Enemy& AddEnemy(float x, int health) {
        GameObject* o = Add("Enemy", {x, -2.35f});
        // Has to be set before the first frame, because that is when health decides whether the
        // armor is worn.
        o->GetComponent<Enemy>()->health = health;
        return *o->GetComponent<Enemy>();
    }
    // Gives the texts in child order, which puts a hit's score before its damage.
    std::vector<std::string> IndicatorTexts() {
        std::vector<std::string> texts;
        for (const auto& shown : lm().scoreUI->children())
            texts.push_back(shown->Child(0)->GetComponent<Text>()->text);
        return texts;
    }
};

TEST_F(EnemyTest, ArmorTakesTheHitsOfAStrongEnemyAndEveryHitScores) {
    Load("Level_1");
    Enemy& enemy = AddEnemy(5, 3);
    t.Frames(1);
    GameObject* armor = enemy.armor.get();
    ASSERT_NE(armor, nullptr);
    EXPECT_TRUE(armor->activeSelf());  // worn from health 2 up
    enemy.DealDamage(1, {10, 0});
    EXPECT_EQ(armor->parent(), &lm().em->gameObject());  // knocked off, left behind
    EXPECT_EQ(armor->GetComponent<Rigidbody2D>()->constraints(), RigidbodyConstraints::None);
    EXPECT_EQ(enemy.health, 2);
    enemy.DealDamage(1, {10, 0});
    enemy.DealDamage(1, {10, 0});
    EXPECT_EQ(enemy.health, 0);
    EXPECT_TRUE(enemy.killed);
    // Three hits at 100 each, including the one that the armor took: it costs health as well, 3 to
    // 2.
    EXPECT_EQ(lm().score, 300);
    EXPECT_EQ(lm().scoreText->text, "300");
}

TEST_F(EnemyTest, AWeakEnemyWearsNoArmor) {
    Load("Level_1");
    Enemy& enemy = AddEnemy(5, 1);
    t.Frames(1);
    EXPECT_FALSE(enemy.armor->activeSelf());
}

TEST_F(EnemyTest, HealthStopsAtZeroAndTheIndicatorsShowScoreAndDamage) {
    Load("Level_1");
    Enemy& enemy = AddEnemy(5, 1);
    t.Frames(1);
    enemy.DealDamage(5, {10, 0});
    EXPECT_EQ(enemy.health, 0);
    // The indicator shows the full 5 dealt, although only 1 health was left to lose.
    EXPECT_THAT(IndicatorTexts(), ElementsAre("+100", "-5"));
    const auto& shown = lm().scoreUI->children();
    EXPECT_EQ(shown[0]->Child(0)->GetComponent<Text>()->color, Color::Rgba255(255, 255, 255, 255));
    EXPECT_EQ(shown[1]->Child(0)->GetComponent<Text>()->color, Color::Rgba255(206, 41, 41, 255));
    // A killed enemy takes no more score.
    enemy.DealDamage(1, {10, 0});
    EXPECT_EQ(lm().score, 100);
    EXPECT_EQ(IndicatorTexts().size(), 2u);
}

TEST_F(EnemyTest, AHitAfterTheArmorHasGoneSkipsIt) {
    Load("Level_1");
    Enemy& enemy = AddEnemy(5, 3);
    t.Frames(1);
    enemy.DealDamage(1, {10, 0});
    // Removes the armor while its wearer lives, so the next hit meets an empty reference. Health
    // still goes from 2 to 1 and the score from 100 to 200.
    t.world.Destroy(enemy.armor.get());
    t.Frames(1);
    enemy.DealDamage(1, {10, 0});
    EXPECT_EQ(enemy.health, 1);
    EXPECT_EQ(lm().score, 200);
}

TEST_F(EnemyTest, KnockedOffArmorGoesASecondAfterItLands) {
    Load("Level_1");
    Enemy& enemy = AddEnemy(5, 2);
    t.Frames(1);
    // A Ref turns empty when its object is destroyed, which the second wait relies on; a plain
    // pointer would be left dangling.
    Ref<GameObject> armor = enemy.armor.get();
    enemy.DealDamage(1, {-5, 5});
    ASSERT_TRUE(RunUntil([&] { return armor->GetComponent<EnemyArmor>()->collided; }, 300));
    // Read after the frame in which the landing was noticed, so it may be slightly late and the
    // measured span slightly short. The bounds therefore accept 1.15 to 1.3 seconds.
    double landed = t.world.time.time;
    ASSERT_TRUE(RunUntil([&] { return !armor; }, 300));
    // One second, then its closing animation of 0.2 s.
    EXPECT_GE(t.world.time.time - landed, 1.2 - 0.05);
    EXPECT_LE(t.world.time.time - landed, 1.2 + 0.1);
}

TEST_F(EnemyTest, KillingTheLastEnemyEndsTheLevel) {
    Load("Level_1");
    Enemy& enemy = AddEnemy(5, 1);
    t.Frames(1);
    ASSERT_EQ(lm().em->enemies.size(), 2u);  // with the far one
    lm().em->KillEnemy(t.world.Find("FarAway"));
    EXPECT_FALSE(lm().gameOver);
    // Killing the same object again must not count for the enemy that is still standing, or the
    // level would end too early.
    lm().em->KillEnemy(t.world.Find("FarAway"));  // not on the list any more
    EXPECT_FALSE(lm().gameOver);
    enemy.DealDamage(1, {10, 0});
    EXPECT_TRUE(lm().gameOver);
    EXPECT_TRUE(lm().finish->activeSelf());
}

TEST_F(EnemyTest, AThrownSpearKillsAndKnocksTheBodyBack) {
    Load("Level_1");
    Enemy& enemy = AddEnemy(6, 1);
    t.Frames(1);
    Launch({12, -2});
    ASSERT_TRUE(RunUntil([&] { return enemy.killed; }, 120));
    auto* body = enemy.gameObject().GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::None);
    t.Frames(2);
    EXPECT_GT(body->velocity().x, 0.5f);
    EXPECT_EQ(lm().score, 100);
}

TEST_F(EnemyTest, TheBossEntersItsSecondPhaseOnce) {
    Open("Level_30");
    Enemy& boss = *lm().boss;
    auto& platform = *boss.gameObject().parent()->GetComponent<Platform>();
    // Moved off 0 so that the reset to the start of the second route can be seen.
    platform.currentPos = 1;
    boss.DealDamage(3, {10, 0});  // 8 -> 5, the threshold
    EXPECT_EQ(boss.health, 5);
    // Health stops at zero, so it can never fall to this value and the second phase cannot start
    // again.
    EXPECT_EQ(boss.phase2Treshold, -10000);
    EXPECT_EQ(boss.gameObject().Child(0)->GetComponent<SpriteRenderer>()->sprite.assetName, "p1");
    EXPECT_EQ(boss.gameObject().Child(1)->GetComponent<SpriteRenderer>()->sprite.assetName, "p2");
    EXPECT_NEAR(platform.speed, 0.4f, 1e-6f);
    EXPECT_TRUE(platform.phase2);
    EXPECT_EQ(platform.currentPos, 0);
    boss.DealDamage(1, {10, 0});
    EXPECT_NEAR(platform.speed, 0.4f, 1e-6f);
    // Off to the second route's first point, four times as fast.
    Vec2 from = platform.transform().Position().xy();
    double stepsFrom = t.world.time.fixedTime;
    t.Frames(2);
    // Two frames may hold a varying number of fixed steps, so the count comes from the fixed clock
    // at 0.02 s a step, rounded to absorb floating-point error. The platform's speed is a distance
    // per step: 2 steps at 0.4 make 0.8 units.
    float steps = std::round((t.world.time.fixedTime - stepsFrom) / 0.02);
    ASSERT_GE(steps, 1);
    Vec2 moved = platform.transform().Position().xy() - from;
    EXPECT_NEAR(moved.Length(), 0.4f * steps, 1e-3f);
    EXPECT_NEAR(moved.Normalized().x, (Vec2{12, 0} - from).Normalized().x, 1e-4f);
}

TEST_F(EnemyTest, KillingTheBossBreaksItUpAndReportsFirstBloodOnce) {
    ServiceDoubles services;
    services.games.signedIn = true;
    Open("Level_30");
    Enemy& boss = *lm().boss;
    // Takes all 8 health in one blow, passing the phase threshold of 5 on the way.
    boss.DealDamage(8, {3, 4});
    EXPECT_TRUE(boss.killed);
    EXPECT_TRUE(lm().gameOver);  // no "Enemy" on the list: the boss's kill ends it
    GameObject& self = boss.gameObject();
    EXPECT_FALSE(self.Find("Rock")->activeSelf());
    for (const char* piece : {"Piece1", "Piece2"}) {
        // The pieces were triggers held in place; now they have to be solid and free so that the
        // blow can scatter them.
        EXPECT_FALSE(self.Find(piece)->GetComponent<Collider>()->isTrigger());
        EXPECT_EQ(self.Find(piece)->GetComponent<Rigidbody2D>()->constraints(),
                  RigidbodyConstraints::None);
    }
    t.Frames(2);
    Vec2 v = self.Find("Piece1")->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_GT(v.x, 0);
    EXPECT_GT(v.y, 0);
    EXPECT_EQ(prefs.GetInt("achievement_first_blood"), 1);
    // Hitting the dead boss again must not add a second entry to the reports compared below.
    boss.DealDamage(1, {3, 4});
    t.Frames(2);
    EXPECT_EQ(services.games.reports, std::vector<std::string>{"achievement id-first-blood 100"});
}

TEST_F(EnemyTest, SignedOutNoAchievementIsReported) {
    ServiceDoubles services;
    Open("Level_30");
    lm().boss->DealDamage(8, {3, 4});
    t.Frames(2);
    // The stored mark stays at 0 when nothing could be reported, so the achievement is not taken
    // as done.
    EXPECT_EQ(prefs.GetInt("achievement_first_blood"), 0);
    EXPECT_TRUE(services.games.reports.empty());
}

class JointTest : public GameplayTest {
  protected:
    // Looks the enemy up by name on each call, so it follows a reopened level, but it may be used
    // only while that enemy exists.
    Enemy& hanged() { return *t.world.Find("Hanged")->GetComponent<Enemy>(); }
    // Moves the checker away from the anchor point it marks.
    void PullChecker(float by) {
        // The rest position is (0, 1, 0), so `by` is the distance pulled and 0 puts the checker
        // back on its anchor.
        hanged().jointChecker->transform.localPosition = {by, 1, 0};
        t.Frames(1);
    }
};

TEST_F(JointTest, TheJointKeepsTheAnchorTheLayoutGaveIt) {
    Open("Level_5");
    t.Frames(3);
    HingeJoint2D& joint = *hanged().joint;
    EXPECT_FALSE(joint.autoConfigureConnectedAnchor());
    EXPECT_NEAR(joint.connectedAnchor().x, 6, 0.05f);
    EXPECT_NEAR(joint.connectedAnchor().y, 2, 0.05f);
    EXPECT_TRUE(joint.enabled());
}

TEST_F(JointTest, PullingAwayLoosensAtPointThreeAndDestroysAtOnePointThree) {
    struct Case {
        float pull;
        bool loose;
        bool destroyed;
    };
    // 0.25 and 0.5 lie on either side of the loosening limit of 0.3; 1.2 stays short of
    // destruction and 1.3 reaches it.
    for (const Case& c : {Case{0.25f, false, false}, Case{0.5f, true, false},
                          Case{1.2f, true, false}, Case{1.3f, true, true}}) {
        SCOPED_TRACE(c.pull);
        // Reopened for each case, since a joint loosened by one would still be loose in the next.
        Open("Level_5");
        Ref<GameObject> enemy = &hanged().gameObject();
        PullChecker(c.pull);
        EXPECT_EQ(!hanged().joint->enabled(), c.loose);
        // The flag is set some frames before the object goes, which is why hanged() can still be
        // used here and after the next pull.
        EXPECT_EQ(hanged().destroyed, c.destroyed);
        PullChecker(0);
        EXPECT_EQ(!hanged().joint->enabled(), c.loose);  // a loose joint stays loose
    }
}

TEST_F(JointTest, ADestroyedEnemyTakesItsSpearsWithIt) {
    Open("Level_5");
    Ref<GameObject> enemy = &hanged().gameObject();
    Ref<GameObject> stuck = sm().spear.get();
    // Attaches the spear in hand directly, as if it had been thrown and had stuck.
    hanged().attachedObjects.emplace_back(stuck.get());
    PullChecker(2);
    EXPECT_TRUE(hanged().destroyed);
    ASSERT_TRUE(RunUntil([&] { return !enemy; }, 60));
    EXPECT_FALSE(stuck);
    // Destroying does not kill: the list still holds it.
    EXPECT_FALSE(lm().gameOver);
}

}  // namespace
}  // namespace vh::test
