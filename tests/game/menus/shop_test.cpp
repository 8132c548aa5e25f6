/*
 * Drives the main menu's shop from the price button to the paid item, with the menu loaded over
 * the launch scene and a small catalogue in place of the game's. A press on a price opens a
 * question or, when the balance is short, an offer to get more; only confirming the question pays,
 * stores, marks the item owned and selects it. The later tests cover the menu around the shop: its
 * tabs, the back key, the video offer and texts after a language switch. Cells are shared by the
 * categories, so a cell number means an item only together with the current category.
 */
#include "engine/anim/animator.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/image.hpp"
#include "game/core/back_button.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "tests/game/menus/popup_fixture.hpp"

namespace vh::test {
namespace {

using Names = std::vector<std::string>;

// A catalogue of the shop's own, so that tuning the game's prices changes nothing here; its
// categories differ in size, so switching between them must hide and show cells.
std::vector<ItemInfo> ShopCatalogue() {
    // The fourth value is the strength and the last two are the prices in coins and super coins:
    // 1_fork has strength 2 and costs 150 coins, 1_gold costs 5 super coins, and two zeros mean
    // free. The first character of the name is the category, and the place within the category is
    // the cell number the tests use, so 1_iron is cell 2. Changing a price or the order here
    // changes the expected numbers below.
    return {{"1_default", {"spear_tip_default"}, {}, 1, "", 0, 0},
            {"1_fork", {"spear_tip_fork"}, {}, 2, "", 150, 0},
            {"1_iron", {"spear_tip_iron"}, {}, 3, "", 400, 0},
            {"1_gold", {"spear_tip_gold"}, {}, 4, "", 0, 5},
            {"2_default", {"spear_handle_default"}, {}, 1, "", 0, 0},
            {"2_oak", {"spear_handle_oak"}, {}, 2, "", 300, 0},
            {"2_steel", {"spear_handle_steel"}, {}, 3, "", 0, 4},
            {"3_default", {"spear_end_default"}, {}, 2, "", 0, 0},
            {"3_feather", {"spear_end_feather"}, {}, 4, "", 200, 0},
            {"3_fin", {"spear_end_fin"}, {}, 6, "", 500, 0}};
}

// The game's main menu over its launch scene, the shop open.
class ShopTest : public PopupTest {
  protected:
    // The catalogue is swapped before the menu scene loads, so the cells are built from it.
    // LoadItemsInfo has to follow the swap, because ownership is kept by catalogue index and would
    // otherwise belong to the earlier list.
    ShopTest() {
        items().items = ShopCatalogue();
        items().LoadItemsInfo();
        t.world.scenes().LoadScene("MainMenu", LoadMode::Additive);
        t.world.scenes().ProcessOperations();
        t.Frames(2);
        // The shop is opened through the animator, and the 30 frames let the transition finish
        // before a test presses anything.
        menu().mainMenuAnim->SetBool("Shop", true);
        t.Frames(30);
    }
    MainMenuManager& menu() { return *gm().mm; }
    ItemsManager& items() { return *gm().im; }
    // The same child serves a different item after SwitchCategory, so a test asks for the cell
    // again and reads its present content.
    GameObject& Cell(int i) { return *menu().itemsHolder->Child(size_t(i)); }
    // The path must lead to an object with a Text, as neither step is checked.
    std::string CellText(int i, const std::string& path) {
        return Cell(i).Find(path)->GetComponent<Text>()->text;
    }
    // Unlike the fixture's Click, this does not ask whether the button is visible; a test that
    // cares must check that itself.
    void Press(GameObject& o) {
        o.GetComponent<Button>()->Click();
        t.Frames(1);
    }
    // Presses the price only. Nothing is paid until the question it opens is confirmed.
    void Buy(int cell) { Press(*Cell(cell).Find("Price")); }
    bool Owned(const std::string& name) {
        // GetIndexByName answers 0 for a name it does not know, so a misspelt name would report on
        // 1_default.
        return items().itemsBought[size_t(items().GetIndexByName(name))].bought;
    }
    int ShownCells() {
        int shown = 0;
        // The bool adds 0 or 1 for each cell; hidden cells stay children of the holder.
        for (const auto& c : menu().itemsHolder->children()) shown += c->activeSelf();
        return shown;
    }
    // The price button shows at full colour.
    bool Affordable(int cell) {
        return Cell(cell).Find("Price")->GetComponent<Image>()->color ==
               Color::Rgba255(255, 255, 255);
    }
    // Sets the fields alone: nothing is stored and nothing redrawn, so a test that looks at greyed
    // prices calls RefreshNavbar afterwards.
    void Balances(int coins, int superCoins) {
        gm().coins = coins;
        gm().superCoins = superCoins;
    }
};

TEST_F(ShopTest, EachCategoryShowsItsItemsInTheSameCells) {
    EXPECT_EQ(menu().currentCategory, "1");
    EXPECT_EQ(ShownCells(), 4);
    EXPECT_EQ(CellText(1, "Info/InfoText"), "2");  // the fork's strength
    auto statIcon = [&] {
        return Cell(1).Find("Info/Icon")->GetComponent<Image>()->sprite.assetName;
    };
    EXPECT_EQ(statIcon(), "icon_stat_damage");
    menu().SwitchCategory("2");
    // The second category has three items, so the fourth cell is hidden; switching back below must
    // show it again.
    EXPECT_EQ(ShownCells(), 3);
    EXPECT_EQ(statIcon(), "icon_stat_penetration");
    EXPECT_EQ(Cell(1).Find("Preview/PreviewIcon")->GetComponent<Image>()->sprite.assetName,
              "spear_handle_oak");
    menu().SwitchCategory("1");
    EXPECT_EQ(ShownCells(), 4);
    GameObject& tabs = *menu().mainMenuUI->Find("Shop/Categories");
    EXPECT_EQ(tabs.Find("Category1")->GetComponent<Image>()->color, Color::Rgba255(255, 255, 255));
    // The colours are swapped between tabs: the chosen one is white with a blue icon, the other is
    // blue.
    EXPECT_EQ(tabs.Find("Category2")->GetComponent<Image>()->color, Color::Rgba255(45, 170, 250));
    EXPECT_EQ(tabs.Find("Category1/CategoryIcon")->GetComponent<Image>()->color,
              Color::Rgba255(45, 170, 250));
}

TEST_F(ShopTest, APriceShowsItsCurrencyAndFreePartsAreOwned) {
    // Both prices of 1_default are 0, so the cell offers selection without any purchase.
    EXPECT_FALSE(Cell(0).Find("Price")->activeSelf());
    EXPECT_EQ(CellText(0, "Select/SelectText"), "Selected");
    EXPECT_EQ(CellText(1, "Price/PriceText"), "150");
    EXPECT_EQ(Cell(1).Find("Price/IconHolder/CoinIcon")->GetComponent<Image>()->sprite.assetName,
              "coin_large");
    // The gold tip costs super coins only: it is for sale, not free.
    EXPECT_TRUE(Cell(3).Find("Price")->activeSelf());
    EXPECT_EQ(CellText(3, "Price/PriceText"), "5");
    EXPECT_EQ(Cell(3).Find("Price/IconHolder/CoinIcon")->GetComponent<Image>()->sprite.assetName,
              "super_coin_large");
}

TEST_F(ShopTest, APriceIsGreyedWhileTheBalancesDoNotCoverIt) {
    // One coin short of the fork's 150, and exactly the gold tip's 5 super coins. The second pair
    // turns both round, which shows that an equal balance is enough and that each currency is
    // judged by itself.
    Balances(149, 5);
    menu().RefreshNavbar();  // as every change of a balance does
    EXPECT_FALSE(Affordable(1));
    EXPECT_TRUE(Affordable(3));  // five super coins
    Balances(150, 4);
    menu().RefreshNavbar();
    EXPECT_TRUE(Affordable(1));
    EXPECT_FALSE(Affordable(3));
}

TEST_F(ShopTest, BuyingWithCoinsAsksThenPaysOwnsAndSelects) {
    Balances(500, 0);
    Buy(1);
    EXPECT_EQ(List(), Names{"confirm(0)"});
    EXPECT_EQ(TextOf("confirm(0)", "Placeholder/Description"),
              "Are you sure you want to buy this item for 150 coins?");
    Click("confirm(0)", "Placeholder/Action1");
    // 500 less the fork's 150. The stored balance must agree at once, not at some later save.
    EXPECT_EQ(gm().coins, 350);
    EXPECT_EQ(prefs.GetInt("Coins"), 350);
    EXPECT_TRUE(Owned("1_fork"));
    EXPECT_EQ(prefs.GetString("spearTip"), "1_fork");
    EXPECT_EQ(items().selectedTip->name, "1_fork");
    EXPECT_EQ(CellText(1, "Select/SelectText"), "Selected");
    // The purchase also moved the selection, so the default tip, still usable, now offers to be
    // selected.
    EXPECT_EQ(CellText(0, "Select/SelectText"), "Select");
    EXPECT_EQ(menu().previewTip->sprite.assetName, "spear_tip_fork");
    EXPECT_EQ(menu().mainMenuUI->Find("NavBar/Coins/CoinsText")->GetComponent<Text>()->text, "350");
    EXPECT_TRUE(List().empty());
}

TEST_F(ShopTest, BuyingWithSuperCoinsLeavesTheCoins) {
    // The super coins match the price exactly and the 40 coins are there to show that the other
    // currency is not touched.
    Balances(40, 5);
    Buy(3);
    EXPECT_EQ(TextOf("confirm(0)", "Placeholder/Description"),
              "Are you sure you want to buy this item for 5 super coins?");
    Click("confirm(0)", "Placeholder/Action1");
    EXPECT_EQ(gm().coins, 40);
    EXPECT_EQ(gm().superCoins, 0);
    EXPECT_EQ(prefs.GetInt("SuperCoins"), 0);
    EXPECT_TRUE(Owned("1_gold"));
}

TEST_F(ShopTest, ClosingTheQuestionBuysNothing) {
    Balances(500, 0);
    Buy(1);
    Click("confirm(0)", "Placeholder/Action2");
    EXPECT_EQ(gm().coins, 500);
    EXPECT_FALSE(Owned("1_fork"));
    EXPECT_EQ(prefs.GetString("spearTip"), "1_default");
}

// The same balances fall short both ways: 100 coins against the fork's 150, and 4 super coins
// against the gold tip's 5.
TEST_F(ShopTest, TooFewCoinsOrSuperCoinsOfferTheMatchingPopupOnTop) {
    struct Case {
        int cell;
        const char* message;
        const char* sells;
    };
    for (Case c : {Case{1, "Not enough coins!", "coins(1)"},
                   Case{3, "Not enough super coins!", "superCoins(1)"}}) {
        SCOPED_TRACE(c.message);
        Balances(100, 4);
        menu().RefreshNavbar();
        EXPECT_FALSE(Affordable(c.cell));  // greyed, and still pressable
        Buy(c.cell);
        // The balance is checked at the press, so the message appears in place of a question.
        EXPECT_EQ(TextOf("info(0)", "Placeholder/Description"), c.message);
        Click("info(0)", "Placeholder/Action1");  // "Get coins"
        // The shop popup is opened by the message's button while info(0) is still listed, hence
        // number 1.
        EXPECT_EQ(List(), Names{c.sells});
        while (!popups().popupList.empty()) popups().ClosePopup();
        t.Frames(1);
    }
}

// Two questions asked one after the other out of the same coins: the second finds them
// spent and buys nothing.
TEST_F(ShopTest, NoBalanceGoesBelowZeroWhenTwoPurchasesAreConfirmed) {
    // 500 covers 150 and covers 400, but not the 550 of both, so both presses get as far as a
    // question.
    Balances(500, 0);
    Buy(1);  // 150
    Buy(2);  // 400, waits behind the first question
    Click("confirm(0)", "Placeholder/Action1");
    // Closing the first question showed this one. The balance is checked again on confirming: 350
    // is left and 400 is asked.
    Click("confirm(1)", "Placeholder/Action1");
    EXPECT_EQ(gm().coins, 350);
    EXPECT_FALSE(Owned("1_iron"));
    // The message is the newest popup, so it is looked up as the last of the list.
    EXPECT_EQ(TextOf(List().back(), "Placeholder/Description"), "Not enough coins!");
}

TEST_F(ShopTest, SelectingAnOwnedPartChangesOnlyItsSlot) {
    Balances(500, 0);
    Buy(1);
    Click("confirm(0)", "Placeholder/Action1");
    // Set explicitly, so that the check after the press does not rest on what loading stored.
    prefs.SetString("spearHandle", "2_default");
    Press(*Cell(0).Find("Select"));
    EXPECT_EQ(prefs.GetString("spearTip"), "1_default");
    EXPECT_EQ(prefs.GetString("spearHandle"), "2_default");
    EXPECT_EQ(CellText(0, "Select/SelectText"), "Selected");
    // The fork stays owned after losing its place, so it can be chosen again without paying.
    EXPECT_EQ(CellText(1, "Select/SelectText"), "Select");
    EXPECT_EQ(menu().previewTip->sprite.assetName, "spear_tip_default");
}

TEST_F(ShopTest, TheFirstPurchaseWhileSignedInIsReportedOnce) {
    // Enough for all three purchases: 150 and 400 coins and 5 super coins.
    Balances(1000, 10);
    Buy(1);
    Click("confirm(0)", "Placeholder/Action1");
    t.Frames(2);
    EXPECT_EQ(prefs.GetInt("achievement_1up"), 0);  // signed out: not reported
    // Signing in comes after the first purchase, so the iron tip, the second one bought, is the
    // first that can be reported.
    services->games.signedIn = true;
    for (int cell : {2, 3}) {
        Buy(cell);
        Click("confirm(0)", "Placeholder/Action1");
        t.Frames(2);
    }
    EXPECT_EQ(prefs.GetInt("achievement_1up"), 1);
    // The whole list is compared, so a second report for the gold tip would fail here.
    EXPECT_EQ(services->games.reports, std::vector<std::string>{"achievement id-1up 100"});
}

TEST_F(ShopTest, TheTabsOpenAndCloseThroughTheAnimatorAndTheBackKeyClosesTheShop) {
    Animator& anim = *menu().mainMenuAnim;
    ASSERT_TRUE(anim.GetBool("Shop"));
    t.world.input.KeyDown("Escape");
    t.Frames(1);
    EXPECT_FALSE(anim.GetBool("Shop"));
    // The shop used up the key press: no quit question opened, and the counter of presses stayed
    // at 0.
    EXPECT_TRUE(List().empty());
    EXPECT_EQ(gm().back->timesPressed, 0);
    // The animator's flag changes at once, but the shop object is switched off only when the
    // closing animation has played.
    t.Frames(30);
    EXPECT_FALSE(menu().shop->activeSelf());
    Press(*menu().mainMenuUI->Find("Menu/ShopButton"));
    EXPECT_TRUE(anim.GetBool("Shop"));
    Press(*menu().mainMenuUI->Find("Shop/Close"));
    EXPECT_FALSE(anim.GetBool("Shop"));
    Press(*menu().mainMenuUI->Find("Menu/Play"));
    EXPECT_TRUE(anim.GetBool("Levels"));
    t.Frames(30);
    EXPECT_TRUE(menu().levels->activeSelf());
    Press(*menu().mainMenuUI->Find("Levels/Close"));
    EXPECT_FALSE(anim.GetBool("Levels"));
    t.Frames(30);
    EXPECT_FALSE(menu().levels->activeSelf());
}

TEST_F(ShopTest, TheBottomBarOffersAVideoForCoinsOnlyWhileOneIsReady) {
    services->videos.ready = false;
    menu().RefreshBottom();
    EXPECT_FALSE(menu().watchAd->activeSelf());
    EXPECT_TRUE(menu().rate->activeSelf());

    services->videos.ready = true;
    menu().RefreshBottom();
    ASSERT_TRUE(menu().watchAd->activeSelf());
    const std::string offer = menu().watchAd->Find("InfoText")->GetComponent<Text>()->text;
    // atoi stops at the first character that is not a digit, so this takes the number in front of
    // the word. Building the text again from it then proves that nothing else stands in the offer.
    const int amount = std::atoi(offer.c_str());
    EXPECT_EQ(offer, std::to_string(amount) + " COINS");
    Balances(0, 0);
    Press(*menu().watchAd);
    // The video runs through the service double and pays a few frames after the press; the sum
    // must be the one offered.
    t.Frames(3);
    EXPECT_EQ(gm().coins, amount);
    EXPECT_EQ(gm().superCoins, 0);
}

// The stand-in's first video is ready a second after start, after the menu drew its bar,
// and the next ones after each video: the offer comes and goes with it on its own.
TEST_F(ShopTest, TheVideoOfferComesAndGoesWithAVideoBeingReady) {
    services->videos.ready = false;
    // No RefreshBottom here, unlike the test above: the menu has to notice the change by itself
    // within a frame.
    t.Frames(1);
    EXPECT_FALSE(menu().watchAd->activeSelf());
    services->videos.ready = true;
    t.Frames(1);
    EXPECT_TRUE(menu().watchAd->activeSelf());
    services->videos.ready = false;  // watched
    t.Frames(1);
    EXPECT_FALSE(menu().watchAd->activeSelf());
}

// What code wrote on screen (a cell's button, a stage's title, the video offer, open
// questions) is in the new language after a switch, and back again; a message that waited
// behind them shows the language of the moment it comes up.
TEST_F(ShopTest, TextsCodeWroteFollowALanguageSwitch) {
    services->videos.ready = true;
    menu().RefreshBottom();
    // The number is taken while the text is English and reused for each language, since only the
    // word after it changes.
    const std::string amount = std::to_string(
        std::atoi(menu().watchAd->Find("InfoText")->GetComponent<Text>()->text.c_str()));
    popups().Popup("quit");
    // Forced, so it stands open together with quit(0), and the figures in its info fill the text:
    // 1000 coins for 5 super coins.
    popups().Popup("confirm", "coins|1000|5", true);
    popups().Popup("info", "notEnoughCoins");  // waits behind the question
    // Reads every label afresh at each call; the lists it is compared with must keep this order.
    auto shown = [&] {
        return std::vector<std::string>{
            CellText(0, "Select/SelectText"),
            TextOf("quit(0)", "Placeholder/Description"),
            TextOf("quit(0)", "Placeholder/Action1/Action1Text"),
            TextOf("confirm(1)", "Placeholder/Description"),
            TextOf("confirm(1)", "Placeholder/Action2/Action2Text"),
            menu()
                .mainMenuUI->Find("Levels/Holder/LevelSelection/Stage2/Title/TitleText")
                ->GetComponent<Text>()
                ->text,
            menu().watchAd->Find("InfoText")->GetComponent<Text>()->text};
    };
    const std::vector<std::string> english{"Selected",
                                           "Are you sure you want to quit?",
                                           "Quit",
                                           "Are you sure you want to buy 1000 coins for 5 "
                                           "supercoins?",
                                           "Close",
                                           "Stage 2",
                                           amount + " COINS"};
    EXPECT_EQ(shown(), english);

    gm().ChangeLanguage("German");
    t.Frames(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "Ausgerüstet", "Willst du das Spiel wirklich beenden?", "Beenden",
                           "Willst du wirklich 1000 Münzen für 5 Supermünzen kaufen?", "Schließen",
                           "Etappe 2", amount + " MÜNZEN"}));
    // Selecting draws the cells again by another route than the language switch, and that route
    // must use the current language too.
    Press(*Cell(0).Find("Select"));  // a redraw stays in German
    EXPECT_EQ(CellText(0, "Select/SelectText"), "Ausgerüstet");
    gm().ChangeLanguage("English");
    t.Frames(2);
    EXPECT_EQ(shown(), english);

    gm().ChangeLanguage("Japanese");
    t.Frames(2);
    // The list is quit(0), confirm(1), info(2). The question in the middle is closed by its
    // pointer, the next call takes quit(0) from the front, and only then does the message come up.
    // It was queued in English and must show Japanese.
    popups().ClosePopup(popups().popupList[1].get());
    popups().ClosePopup();
    t.Frames(1);
    EXPECT_EQ(TextOf("info(2)", "Placeholder/Description"), "コインが足りません！");
}

}  // namespace
}  // namespace vh::test
