#include "game/gameplay/shield_guard.hpp"

#include "tests/game/gameplay/gameplay_fixture.hpp"

namespace vh::test {
namespace {

// The fixture's boss stands at (8, -1), 2 high; his shield hangs 1.2 in front of his
// shoulder, 3 long, and turns up over his head at -90 degrees.
class ShieldGuardTest : public GameplayTest {
  protected:
    Enemy& boss() { return *t.world.Find("Boss")->GetComponent<Enemy>(); }
    ShieldGuard& guard() { return *boss().gameObject().GetComponent<ShieldGuard>(); }
    float pivotRotation() { return guard().pivot->transform.localRotation; }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) t.world.Frame(0.02f);
    }
};

TEST_F(ShieldGuardTest, EveryHitThatHurtsShiftsTheGuardAndTheShieldTurnsThere) {
    Open("Level_60");
    ASSERT_TRUE(guard().pivot);
    EXPECT_FALSE(guard().raised);
    EXPECT_FLOAT_EQ(pivotRotation(), 0);
    boss().DealDamage(1, {10, -10});
    Steps(1);
    EXPECT_TRUE(guard().raised);
    EXPECT_FLOAT_EQ(pivotRotation(), -6);  // turnSpeed a step
    Steps(15);
    EXPECT_FLOAT_EQ(pivotRotation(), -90);
    boss().DealDamage(1, {15, 0});
    Steps(16);
    EXPECT_FALSE(guard().raised);
    EXPECT_FLOAT_EQ(pivotRotation(), 0);
    // The killing hit leaves the shield where it is; the boss breaks up instead.
    boss().DealDamage(1, {10, -10});
    Steps(16);
    EXPECT_TRUE(boss().killed);
    EXPECT_FALSE(guard().raised);
}

TEST_F(ShieldGuardTest, TheShieldStopsTheThrowsFromTheSideItGuards) {
    const Vec2 flat{15, 0};
    const Vec2 lob{5, 7.85f};  // comes down on his head at about 57 degrees
    const struct {
        bool raised;
        Vec2 launch;
        bool hurts;
    } cases[] = {{false, flat, false}, {false, lob, true}, {true, lob, false}, {true, flat, true}};
    for (const auto& c : cases) {
        Load("Level_60");
        guard().raised = c.raised;
        t.Frames(1);
        Launch(c.launch);
        Spear& thrown = spear();
        ASSERT_TRUE(RunUntil([&] { return bool(thrown.spearParent); }, 300));
        const std::string stuckIn = thrown.spearParent->parent()->name;
        if (c.hurts) {
            EXPECT_EQ(boss().health, 2) << c.raised << " " << c.launch.y;
            EXPECT_NE(stuckIn, "Shield") << c.raised << " " << c.launch.y;
        } else {
            EXPECT_EQ(boss().health, 3) << c.raised << " " << c.launch.y;
            EXPECT_EQ(stuckIn, "Shield") << c.raised << " " << c.launch.y;
        }
    }
}

}  // namespace
}  // namespace vh::test
