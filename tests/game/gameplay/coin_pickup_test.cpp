/*
 * Checks that a coin pays 5 once, however often it is touched, and that the level remembers it by
 * the number in its name. A pickup runs from the spear's trigger through CoinPickup to the coin
 * total, the level's coin flags, the saved file and the finish screen. Most steps are called
 * directly; the last test lets physics do it.
 */
#include "game/gameplay/coin_pickup.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/world.hpp"
#include "tests/game/gameplay/gameplay_fixture.hpp"

namespace vh::test {
namespace {

using CoinPickupTest = GameplayTest;

TEST_F(CoinPickupTest, ACollectedCoinIsPaidOnceAndRememberedByTheLevel) {
    Open("Level_3");
    int saves = 0;
    levels().saved.Subscribe(this, [&] { ++saves; });
    GameObject* coin = t.world.Find("Coin (3)");
    Collider& area = *coin->GetComponent<Collider>();
    // At 0, any collision charged for the coin would show up in the check below.
    spear().maxCollisions = 0;
    // Entered twice by one spear, then by another: one reward.
    spear().OnTriggerEnter(area);
    spear().OnTriggerEnter(area);
    EXPECT_EQ(spear().maxCollisions, 0);  // coins never slow a spear
    EXPECT_FALSE(sm().collided);
    coin->GetComponent<CoinPickup>()->Pickup();
    EXPECT_EQ(GameManager::gm->coins, 5);
    EXPECT_EQ(prefs.GetInt("Coins"), 5);
    // The number in the name counts from 1 and the flags from 0, so "Coin (3)" sets the flag at
    // index 2. The saved levels are indexed the same way: entry 2 is level 3.
    EXPECT_EQ(*levels().FindLevelByNumber(3).coinsInfo, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ((*SavedLevels())[2].coinsInfo, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(lm().finish->Find("NavBar/Coins/CoinsText")->GetComponent<Text>()->text, "5");
    t.Frames(1);
    EXPECT_EQ(t.world.Find("Coin (3)"), nullptr);
    // The callback refers to the local counter, so it must go before the test ends.
    levels().saved.Unsubscribe(this);

    Open("Level_3");  // an attempt later
    t.Frames(1);
    EXPECT_EQ(t.world.Find("Coin (3)"), nullptr);
    EXPECT_NE(t.world.Find("Coin (2)"), nullptr);
}

TEST_F(CoinPickupTest, ACoinWithoutANumberIsPaidButNotRemembered) {
    Open("Level_3");
    t.Frames(1);
    GameObject* coin = Add("Coin", {3, 3});
    // Without a number in brackets the coin has no flag to set, so all three stay false although
    // the 5 coins are paid.
    coin->name = "Gold";
    coin->GetComponent<CoinPickup>()->Pickup();
    EXPECT_EQ(GameManager::gm->coins, 5);
    EXPECT_TRUE(t.LogContains("Coin \"Gold\" has no coin number"));
    EXPECT_EQ(*levels().FindLevelByNumber(3).coinsInfo, (std::vector<bool>{false, false, false}));
}

TEST_F(CoinPickupTest, AFlyingSpearCollectsACoinOnItsWay) {
    Open("Level_3");
    t.Frames(1);
    // Coin (1) floats at (3, 3): a spear rising through it.
    Launch({6, 9});
    ASSERT_TRUE(RunUntil([&] { return GameManager::gm->coins == 5; }, 60));
    // After the coin is paid, the spear still has to fly on and stick in the ground, which shows
    // that the coin did not stop it.
    ASSERT_TRUE(RunUntil([&] { return bool(spear().spearParent); }));
    EXPECT_EQ(spear().spearParent->parent(), t.world.Find("Ground"));
}

}  // namespace
}  // namespace vh::test
