#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/serial/scene_library.hpp"
#include "tools/economy/earnings.hpp"

namespace vh {
namespace {

// Two levels in the build worth 50 and 0; every other level assumed; a streak paying
// 1 .. 5 coins and then 6 and 7 super coins.
Economy Small() {
    Economy e;
    e.lastLevel = 60;
    e.levelsPerStage = 30;
    e.coinReward = 10;
    e.levels = {{1, 5, 50}, {2, 0, 0}};
    for (int day = 1; day <= 7; ++day) e.daily.push_back({day, day >= 6});
    return e;
}

TEST(Earnings, CountTheBuildsLevelsTheAssumedOnesAndTheDaysPlayed) {
    const Economy e = Small();
    const Pace pace{0.5, 2, 3};  // half the coins, two levels a day, 3 coins a level
    struct Case {
        const char* what;
        int level;
        bool after;
        Earned expected;
    } cases[] = {
        {"nothing before the first level", 1, false, {0, 0, 0, 1}},
        {"the first day pays no daily reward", 2, true, {25, 0, 0, 1}},
        {"level 3 is played on day 2, which pays day 2", 3, false, {25, 2, 0, 2}},
        {"assumed levels count 3 coins of 10", 3, true, {40, 2, 0, 2}},
        // Days 2 .. 7 of the streak, then day 8 starts it again at day 1.
        {"fifteen levels take eight days", 15, true, {25 + 13 * 15, 2 + 3 + 4 + 5 + 1, 13, 8}},
    };
    for (const Case& c : cases) {
        const Earned got = c.after ? EarnedAfter(e, pace, c.level) : EarnedBefore(e, pace, c.level);
        EXPECT_EQ(got.levelCoins, c.expected.levelCoins) << c.what;
        EXPECT_EQ(got.dailyCoins, c.expected.dailyCoins) << c.what;
        EXPECT_EQ(got.dailySuperCoins, c.expected.dailySuperCoins) << c.what;
        EXPECT_EQ(got.days, c.expected.days) << c.what;
    }
}

TEST(Earnings, ThePartsAreAffordableAfterTheFirstLevelThatCoversThem) {
    Economy e = Small();
    e.items = {{"1_default", {}, {}, 1, "", 0, 0}, {"1_fork", {}, {}, 2, "", 60, 0}};
    const Pace pace{1, 100, 3};  // every coin, all on day 1: 50, 50, then 30 a level
    EXPECT_EQ(FirstLevelAffording(e, pace, 50, 0), 1);
    EXPECT_EQ(FirstLevelAffording(e, pace, 60, 0), 3);
    EXPECT_EQ(FirstLevelAffording(e, pace, 0, 1), 0) << "no super coins on day 1";
    EXPECT_EQ(Strongest(e, '1')->name, "1_fork");
    EXPECT_EQ(Strongest(e, '2'), nullptr);
}

class GameEconomy : public ::testing::Test {
  protected:
    GameEconomy() {
        Assets::SetRoot(VORNHOLD_ASSETS_DIR);
        PrepareToRead();
        library.MakeCurrent();
    }
    SceneLibrary library;
};

TEST_F(GameEconomy, IsReadFromTheAssets) {
    std::string error;
    auto e = LoadEconomy(error);
    ASSERT_TRUE(e) << error;
    EXPECT_GE(e->coinReward, 1);
    EXPECT_FALSE(e->levels.empty());
    ASSERT_EQ(e->daily.size(), 7u);
    for (size_t day = 0; day < 7; ++day) {
        EXPECT_GE(e->daily[day].amount, 1) << "day " << day + 1;
        EXPECT_EQ(e->daily[day].superCoins, day >= 5) << "day " << day + 1;
    }
    bool videoPack = false, superPack = false;
    for (const CoinPack& pack : e->coinPacks) (pack.superPrice ? superPack : videoPack) = true;
    EXPECT_TRUE(videoPack && superPack);
    EXPECT_FALSE(e->videoSuperCoins.empty());
    EXPECT_FALSE(e->menuVideoCoins.empty());
    EXPECT_NE(Strongest(*e, '3'), nullptr);
}

TEST_F(GameEconomy, AFolderWithoutTheGamesAssetsIsRefusedWithTheReason) {
    Assets::SetRoot(std::filesystem::temp_directory_path() / "vornhold_no_assets");
    std::string error;
    EXPECT_FALSE(LoadEconomy(error));
    EXPECT_NE(error, "");
}

// A player who collects most coins, plays ten levels a day and watches no video can buy
// the fork when the level-8 shop offer comes, and the strongest parts during the second
// stage, not before it.
TEST_F(GameEconomy, MeetsItsGoals) {
    std::string error;
    auto e = LoadEconomy(error);
    ASSERT_TRUE(e) << error;
    const Pace pace;
    int forkPrice = 0;
    for (const ItemInfo& item : e->items)
        if (item.name == "1_fork") forkPrice = item.price;
    EXPECT_GE(EarnedBefore(*e, pace, 8).Coins(), forkPrice);

    int coins = forkPrice, superCoins = 0;
    for (char slot : {'1', '2', '3'}) {
        const ItemInfo& best = *Strongest(*e, slot);
        (best.superPrice >= 1 ? superCoins : coins) +=
            best.superPrice >= 1 ? best.superPrice : best.price;
    }
    const int level = FirstLevelAffording(*e, pace, coins, superCoins);
    ASSERT_GE(level, 1) << "the strongest parts never come";
    EXPECT_GT(level, e->levelsPerStage) << "the strongest parts come in the first stage";
    EXPECT_LE(level, 2 * e->levelsPerStage);
}

}  // namespace
}  // namespace vh
