/*
 * Drives the coins, super coins, confirmation and promo popups by clicking their buttons, and
 * checks balances, stored preferences and the list of open popups. A pack click leads to a
 * confirmation or, with too small a balance, to an info popup. The purchase itself happens when
 * the confirmation is accepted. Popups are addressed by kind plus a number given at opening, as in
 * "coins(0)".
 */
#include "game/menus/currency_popups.hpp"

#include "engine/ui/input_field.hpp"
#include "game/localization/localization_manager.hpp"
#include "tests/game/menus/popup_fixture.hpp"

namespace vh::test {
namespace {

using Names = std::vector<std::string>;

// Adds balances and pack paths to the shared popup fixture.
class CurrencyPopupsTest : public PopupTest {
  protected:
    // Sets the balances in memory and not in the preferences, so a later check of a preference
    // shows what the purchase itself stored.
    void Balances(int coins, int superCoins) {
        gm().coins = coins;
        gm().superCoins = superCoins;
    }
    // The coin packs of the coins popup: its rows after the video one.
    const char* Pack(int i) {
        // Any number other than 1 means the second row.
        return i == 1 ? "Placeholder/IAPScroll/IAP/Row1/Price"
                      : "Placeholder/IAPScroll/IAP/Row2/Price";
    }
};

TEST_F(CurrencyPopupsTest, WithoutAVideoReadyTheFreeRowsAreHidden) {
    // Set before the popups open, so that they are built with no video on offer.
    services->videos.ready = false;
    popups().Popup("coins");
    // The last argument forces the popup open although another one is already showing.
    popups().Popup("superCoins", "", true);
    EXPECT_FALSE(Part("coins(0)", "Placeholder/IAPScroll/IAP/Row0").activeSelf());
    EXPECT_TRUE(Part("coins(0)", "Placeholder/IAPScroll/IAP/Row1").activeSelf());
    EXPECT_FALSE(Part("superCoins(1)", "Placeholder/IAPScroll/IAP/Row0").activeSelf());
}

TEST_F(CurrencyPopupsTest, AWatchedVideoPaysTheFreeRowAndRefreshesThePopup) {
    // One watched video is worth 100 coins or 1 super coin, depending on the popup; balance is the
    // path of the text that must show the new amount.
    struct Case {
        const char* kind;
        int coins, superCoins;
        const char* balance;
        const char* shown;
    };
    const Case cases[] = {
        {"coins", 100, 0, "Placeholder/Coins/CoinsText", "100"},
        {"superCoins", 0, 1, "Placeholder/SuperCoins/SuperCoinsText", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Clears both balances, so the amount left by the previous case cannot hide a payment in
        // the wrong currency.
        Balances(0, 0);
        popups().Popup(c.kind);
        const std::string name = List().front();
        ASSERT_TRUE(Part(name, "Placeholder/IAPScroll/IAP/Row0").activeSelf());
        Click(name, "Placeholder/IAPScroll/IAP/Row0/Price");  // "Free"
        // The reward is paid when the video ends, some frames after the click.
        t.Frames(3);
        EXPECT_EQ(gm().coins, c.coins);
        EXPECT_EQ(gm().superCoins, c.superCoins);
        EXPECT_EQ(TextOf(name, c.balance), c.shown);
        popups().ClosePopup();
        t.Frames(1);
    }
}

// The video row reads "Free" only in English and the amounts need not lead their text in
// every language; what a row offers is the same in all of them.
TEST_F(CurrencyPopupsTest, InEveryLanguageTheRowsOfferWhatTheyOfferInEnglish) {
    const std::string video = "Placeholder/IAPScroll/IAP/Row0/Price";
    for (const LanguageInfo& language : gm().lang->languages) {
        SCOPED_TRACE(language.name);
        gm().ChangeLanguage(language.name);
        t.Frames(2);
        // Five super coins are exactly the price of the first pack. The video adds 100 coins and
        // the pack 1000, which gives 1100 coins and 0 super coins.
        Balances(0, 5);
        popups().Popup("coins");
        t.Frames(1);
        // Compared with the table of the current language, since the word for "free" differs
        // between languages.
        EXPECT_EQ(TextOf("coins(0)", video + "/PriceText"), gm().lang->GetLocalizedValue("free"));
        Click("coins(0)", video);
        t.Frames(3);
        EXPECT_EQ(gm().coins, 100);
        Click("coins(0)", Pack(1));
        Click("confirm(1)", "Placeholder/Action1");
        EXPECT_EQ(gm().coins, 1100);
        EXPECT_EQ(gm().superCoins, 0);
        // Closing the popup lets the next language open it as "coins(0)" again.
        popups().ClosePopup();
        t.Frames(1);
    }
}

TEST_F(CurrencyPopupsTest, EachCurrencyPopupShowsItsBalance) {
    // The two amounts differ, so a popup showing the other currency would fail.
    Balances(1234, 56);
    popups().Popup("coins");
    popups().Popup("superCoins", "", true);
    EXPECT_EQ(TextOf("coins(0)", "Placeholder/Coins/CoinsText"), "1234");
    EXPECT_EQ(TextOf("superCoins(1)", "Placeholder/SuperCoins/SuperCoinsText"), "56");
}

// From 100 coins and 12 super coins the pack leaves 100 + 1000 = 1100 and 12 - 5 = 7. Memory,
// preferences and the popup still open underneath must agree on this.
TEST_F(CurrencyPopupsTest, AConfirmedPackPaysStoresAndRefreshesTheOpenCoinsPopup) {
    Balances(100, 12);
    popups().Popup("coins");
    Click("coins(0)", Pack(1));  // 1000 coins for 5 super coins
    EXPECT_EQ(List(), (Names{"coins(0)", "confirm(1)"}));
    EXPECT_EQ(TextOf("confirm(1)", "Placeholder/Description"),
              "Are you sure you want to buy 1000 coins for 5 supercoins?");
    Click("confirm(1)", "Placeholder/Action1");  // "Buy"
    EXPECT_EQ(gm().coins, 1100);
    EXPECT_EQ(gm().superCoins, 7);
    EXPECT_EQ(prefs.GetInt("Coins"), 1100);
    EXPECT_EQ(prefs.GetInt("SuperCoins"), 7);
    EXPECT_EQ(TextOf("coins(0)", "Placeholder/Coins/CoinsText"), "1100");
    EXPECT_EQ(List(), Names{"coins(0)"});
    // The reference is cleared by the completed purchase although the coins popup itself stays in
    // the list.
    EXPECT_FALSE(popups().coinsIAPPopup);
}

TEST_F(CurrencyPopupsTest, ClosingTheConfirmationBuysNothing) {
    Balances(0, 12);
    popups().Popup("coins");
    Click("coins(0)", Pack(1));
    Click("confirm(1)", "Placeholder/Action2");  // "Close"
    EXPECT_EQ(gm().coins, 0);
    EXPECT_EQ(gm().superCoins, 12);
    // Unlike after a purchase, closing the confirmation keeps the reference to the open coins
    // popup.
    EXPECT_EQ(popups().coinsIAPPopup.get(), popups().popupList[0].get());
}

// The balance is already compared with the price when the pack is clicked: 4 is less than 5, so an
// info popup opens in place of the confirmation.
TEST_F(CurrencyPopupsTest, TooFewSuperCoinsLeadToTheSuperCoinsPopupOnTop) {
    Balances(0, 4);
    popups().Popup("coins");
    Click("coins(0)", Pack(1));
    EXPECT_EQ(List(), (Names{"coins(0)", "info(1)"}));
    EXPECT_EQ(TextOf("info(1)", "Placeholder/Description"), "Not enough super coins!");
    EXPECT_EQ(TextOf("info(1)", "Placeholder/Action1/Action1Text"), "Get coins");
    Click("info(1)", "Placeholder/Action1");
    // The number in a name is not a position: the super coins popup got 2 while the info popup was
    // still open, and keeps it as second in the list.
    EXPECT_EQ(List(), (Names{"coins(0)", "superCoins(2)"}));
    EXPECT_EQ(gm().superCoins, 4);
}

// Two confirmations opened one after the other out of the same balance: the second one
// finds the balance spent and pays nothing.
TEST_F(CurrencyPopupsTest, NoBalanceGoesBelowZeroWhenTwoPacksAreConfirmed) {
    Balances(0, 12);
    popups().Popup("coins");
    // Both clicks pass the first balance check, because nothing is spent until a confirmation is
    // accepted.
    Click("coins(0)", Pack(2));  // 2500 for 10
    Click("coins(0)", Pack(2));
    EXPECT_EQ(List(), (Names{"coins(0)", "confirm(1)", "confirm(2)"}));
    Click("confirm(2)", "Placeholder/Action1");
    // The balance is checked again here: the other confirmation left 12 - 10 = 2, which is less
    // than 10, so an info popup comes up instead of a second payment.
    Click("confirm(1)", "Placeholder/Action1");
    EXPECT_EQ(gm().coins, 2500);
    EXPECT_EQ(gm().superCoins, 2);
    EXPECT_EQ(prefs.GetInt("SuperCoins"), 2);
    EXPECT_EQ(TextOf(List().back(), "Placeholder/Description"), "Not enough super coins!");
}

TEST_F(CurrencyPopupsTest, ThePromoPopupSubmitsTheTypedCodeAndCloses) {
    // The close button comes first and the submit button second, with the same code typed both
    // times; either one must close the popup.
    for (const char* button : {"Placeholder/Action2", "Placeholder/Action1"}) {
        popups().Popup("promo", "", true);
        Part("promo(0)", "Placeholder/PromoField")
            .GetComponent<InputField>()
            ->SetText("heapsgold262");
        Click("promo(0)", button);
        EXPECT_TRUE(List().empty());
    }
    EXPECT_EQ(gm().coins, 1000);  // "Close" submitted nothing
}

TEST_F(CurrencyPopupsTest, ABrokenRequestOpensNothingAndSaysSo) {
    // In order: an amount that is no number, a missing price, an unknown kind, and a price in a
    // currency other than coins or super coins.
    for (const char* request :
         {"coins|many|5", "coins|1000", "shopping|x", "shop|1_fork|150 gold"}) {
        SCOPED_TRACE(request);
        popups().Popup("confirm", request, true);
        EXPECT_TRUE(List().empty());
        EXPECT_TRUE(t.LogContains("Confirmation \"" + std::string(request) + "\""));
    }
}

}  // namespace
}  // namespace vh::test
