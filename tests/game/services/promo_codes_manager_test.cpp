/*
 * Submits codes to the promo manager and checks the balances, the saved coins, the level
 * interface, the level progress and the log. SetUp puts a code table of its own into the config
 * and then opens the launch scene, so the valid codes and amounts are known here. Effects are read
 * back from the game manager, the preference store and the loaded level.
 */
#include "game/services/promo_codes_manager.hpp"

#include <climits>

#include "engine/scene/world.hpp"
#include "game/core/game_config.hpp"
#include "game/progress/levels_manager.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace vh::test {
namespace {

class PromoCodesTest : public ServicesTest {
  protected:
    void SetUp() override {
        GameConfig config = GameConfig::Current();
        // The first code is a prefix of the second, so a match on the beginning alone would pay
        // the wrong amount.
        config.promoCodes = nlohmann::json::parse(R"([
            {"code": "heapsgold262", "effect": "coins", "amount": 1000},
            {"code": "heapsgold2626", "effect": "coins", "amount": 10000},
            {"code": "zerogold535", "effect": "zeroBalances"},
            {"code": "hidepanel", "effect": "hideInterface"},
            {"code": "showpane", "effect": "showInterface"},
            {"code": "fullarm2468", "effect": "completeAllLevels"}])");
        GameConfig::SetCurrent(config);
        Open();
    }
    void Submit(const std::string& code) { gm().promo->SumbitCode(code); }
};

TEST_F(PromoCodesTest, EachCodeWorksOnlyAsTypedExactlyAndEveryTime) {
    const struct {
        const char* code;
        int coins, superCoins;  // from 50 and 7
    } cases[] = {
        {"heapsgold262", 1050, 7}, {"heapsgold2626", 10050, 7},
        {"zerogold535", 0, 0},     {"HeapsGold262", 50, 7},
        {"heapsgold262 ", 50, 7},  {" heapsgold262", 50, 7},
        {"heapsgold26", 50, 7},    {"", 50, 7},
    };
    for (const auto& c : cases) {
        // Every row starts from the same balances: heapsgold262 gives 50 + 1000 = 1050 and leaves
        // the 7 alone.
        gm().coins = 50;
        gm().superCoins = 7;
        // A line left by an earlier row must not count for this one.
        Log::Clear();
        Submit(c.code);
        EXPECT_EQ(gm().coins, c.coins) << "\"" << c.code << "\"";
        EXPECT_EQ(gm().superCoins, c.superCoins) << "\"" << c.code << "\"";
        // A row whose expected balances equal the starting ones is a rejected code. The log check
        // works both ways: rejected codes must log the line and applied ones must not.
        const bool applied = c.coins != 50 || c.superCoins != 7;
        EXPECT_EQ(t.LogContains(std::string("Code \"") + c.code + "\" not found"), !applied)
            << "\"" << c.code << "\"";
        // For a rejected code the store may still hold an amount saved by an earlier row.
        if (applied) {
            EXPECT_EQ(prefs.GetInt("Coins"), c.coins) << "\"" << c.code << "\"";
        }
    }
    gm().coins = 0;
    Submit("heapsgold262");
    Submit("heapsgold262");  // no once-only rule
    EXPECT_EQ(gm().coins, 2000);
}

TEST_F(PromoCodesTest, TheRepeatableCodeStopsAtTheLargestBalance) {
    // Adding 10000 to this would overflow an int, so the sum has to stop at INT_MAX, both in
    // memory and in the store.
    gm().coins = INT_MAX - 5;
    Submit("heapsgold2626");
    EXPECT_EQ(gm().coins, INT_MAX);
    EXPECT_EQ(prefs.GetInt("Coins"), INT_MAX);
}

TEST_F(PromoCodesTest, HiddenInTheMenuTheNextLevelStartsWithoutItsInterfaceUntilShown) {
    Add("MainMenu");
    Submit("hidepanel");
    EXPECT_TRUE(gm().levelUIRemoved);
    Add("Level_3");
    // This level was loaded after the code was typed, so its interface has to follow the flag on
    // starting. The second code must then bring it back in the running level, without a reload.
    GameObject* gameplay = t.world.Find("LevelManager")->Find("GameplayUI/Gameplay");
    EXPECT_FALSE(gameplay->activeSelf());
    Submit("showpane");
    EXPECT_FALSE(gm().levelUIRemoved);
    EXPECT_TRUE(gameplay->activeSelf());
}

TEST_F(PromoCodesTest, TheCompletingCodeMarksEveryLevelAndSaves) {
    int saves = 0;
    // The callback refers to a local variable, so it is unsubscribed before the test ends.
    gm().levels->saved.Subscribe(this, [&] { ++saves; });
    Submit("fullarm2468");
    gm().levels->saved.Unsubscribe(this);
    // One save for the whole code, not one for each level.
    EXPECT_EQ(saves, 1);
    for (const StageInfo& stage : gm().levels->stages)
        for (const LevelInfo& level : stage.levels) EXPECT_TRUE(level.completed) << level.levelNr;
}

TEST_F(PromoCodesTest, TheLogLineOfAnUnknownCodeIsCutAndHasNoControlCharacters) {
    // The bell, the line break and the escape character drop out, while the printable [2J stays.
    // That leaves 6 characters, and 26 of the x fill the line up to 32 before the dots.
    Submit("abc\x07\n\x1b[2J" + std::string(100, 'x'));
    EXPECT_TRUE(t.LogContains("Code \"abc[2J" + std::string(26, 'x') + "...\" not found"));
}

}  // namespace
}  // namespace vh::test
