/*
 * Opens the shop item popup inside a level and presses its buttons, checking that a purchase
 * reaches the balance, the preferences, the level's coin label and the spear in hand together.
 * Each test calls Offer first, since the other helpers need a popup in the list.
 */
#include "game/menus/shop_item_popup.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "tests/game/gameplay/gameplay_fixture.hpp"

namespace vh::test {
namespace {

class ShopItemPopupTest : public GameplayTest {
  protected:
    // Sets the balance in memory only; the preferences receive it when a purchase saves it.
    void Offer(int coins) {
        Open("Level_8");
        GameManager::gm->coins = coins;
        popups().Popup("shopItem");
        t.Frames(1);
    }
    PopupManager& popups() { return *GameManager::gm->popup; }
    // Reads the first popup of the list, so it throws if none is open.
    GameObject& Part(const std::string& path) { return *popups().popupList.at(0)->Find(path); }
    void Press(const std::string& path) {
        Part(path).GetComponent<Button>()->Click();
        t.Frames(1);
    }
    ItemsManager& items() { return *GameManager::gm->im; }
};

TEST_F(ShopItemPopupTest, BuyingTheForkPaysAtOnceAndPutsItOnTheSpearInHand) {
    Offer(130);
    // The fork costs 100 in this fixture, so 130 coins leave 30.
    EXPECT_EQ(Part("Placeholder/Buy/ItemPrice").GetComponent<Text>()->text, "100");
    Press("Placeholder/Buy");
    EXPECT_EQ(GameManager::gm->coins, 30);
    EXPECT_EQ(prefs.GetInt("Coins"), 30);
    EXPECT_EQ(lm().finish->Find("NavBar/Coins/CoinsText")->GetComponent<Text>()->text, "30");
    EXPECT_TRUE(items().itemsBought[size_t(items().GetIndexByName("1_fork"))].bought);
    EXPECT_EQ(items().selectedTip->name, "1_fork");
    // The sprite on the spear itself must change during the level, not just the stored selection.
    EXPECT_EQ(sm().spear->Find("SpearTip")->GetComponent<SpriteRenderer>()->sprite.assetName,
              "spear_tip_fork");
    EXPECT_TRUE(popups().popupList.empty());
}

TEST_F(ShopItemPopupTest, LaterBuysNothing) {
    Offer(130);
    Press("Placeholder/Later");
    EXPECT_EQ(GameManager::gm->coins, 130);
    EXPECT_FALSE(items().itemsBought[size_t(items().GetIndexByName("1_fork"))].bought);
    EXPECT_TRUE(popups().popupList.empty());
}

}  // namespace
}  // namespace vh::test
