/*
 * Exercises the popup list with the game's cooked popups: which popup shows, which waits hidden,
 * which one a button closes, and what a choice leaves in the preferences. Tests open popups by
 * kind through Popup(), press buttons by path with the fixture's Click(), and compare List() with
 * the expected names. Names carry a number taken from the list's length when the popup was made,
 * so the order of calls in a test decides every expected string. Click() runs a frame after the
 * press and fails on a hidden button, which is why a waiting popup must be shown before it can be
 * pressed.
 */
#include "game/menus/popup_manager.hpp"

#include "game/core/back_button.hpp"
#include "game/gameplay/open_popups.hpp"
#include "tests/game/menus/popup_fixture.hpp"

namespace vh::test {
namespace {

using Names = std::vector<std::string>;
using PopupManagerTest = PopupTest;

TEST_F(PopupManagerTest, AQueuedPopupWaitsBehindTheOpenOneAndShowsWhenItCloses) {
    popups().Popup("options");
    Click("options(0)", "Placeholder/Audio/Language");  // the language list, queued
    // Options was made with an empty list and language with one popup in it, hence 0 and 1.
    EXPECT_EQ(List(), (Names{"options(0)", "language(1) (hidden)"}));
    GameObject* waiting = popups().popupList[1].get();

    Click("options(0)", "Placeholder/Close");
    EXPECT_EQ(List(), Names{"language(1)"});
    EXPECT_EQ(popups().popupList[0].get(), waiting);  // shown, not built again
    EXPECT_EQ(OpenPopupCount(), 1);
}

// Three, so that the one shown next is told from the last one queued.
TEST_F(PopupManagerTest, AQueueOfThreeShowsOneAtATimeInTheOrderAsked) {
    popups().Popup("info", "first");
    popups().Popup("info", "second");
    popups().Popup("info", "third");
    EXPECT_EQ(List(), (Names{"info(0)", "info(1) (hidden)", "info(2) (hidden)"}));
    // Without an argument ClosePopup() takes the first of the list, so info(0) goes and info(1),
    // next in line, is shown while info(2) stays hidden.
    popups().ClosePopup();
    EXPECT_EQ(List(), (Names{"info(1)", "info(2) (hidden)"}));
    popups().ClosePopup();
    EXPECT_EQ(List(), Names{"info(2)"});
    EXPECT_EQ(OpenPopupCount(), 1);
}

TEST_F(PopupManagerTest, AForcedPopupShowsOnTopAndClosingItLeavesTheOneBelow) {
    popups().Popup(
        "info", "notEnoughCoins", true, [&] { popups().Popup("coins", "", true); }, "getCoins");
    EXPECT_EQ(List(), Names{"info(0)"});
    Click("info(0)", "Placeholder/Action1");  // "Get coins", then the message closes itself
    // The callback opened coins while info(0) was still listed, so the new popup got number 1. The
    // message then removed itself and not the first or newest of the list.
    EXPECT_EQ(List(), Names{"coins(1)"});

    popups().Popup("info", "on top", true);
    // Only coins(1) was open, so this message is numbered 1 as well. The number is a count and not
    // a unique id; here the kind keeps the two names apart.
    EXPECT_EQ(List(), (Names{"coins(1)", "info(1)"}));
    Click("info(1)", "Placeholder/Action3");
    EXPECT_EQ(List(), Names{"coins(1)"});
}

TEST_F(PopupManagerTest, NamesCountThePopupsOpenAtTheTime) {
    popups().Popup("info", "a");
    popups().Popup("info", "b");
    popups().Popup("info", "c");
    EXPECT_EQ(List(), (Names{"info(0)", "info(1) (hidden)", "info(2) (hidden)"}));
    EXPECT_EQ(popups().mostRecentPopup->name, "info(2)");
    for (int i = 0; i < 3; ++i) popups().ClosePopup();
    t.Frames(1);
    EXPECT_TRUE(List().empty());
    EXPECT_FALSE(popups().mostRecentPopup);  // it was destroyed
    popups().Popup("info", "again");
    // With the list empty again the count is back at 0, so numbers are reused and not carried on
    // from info(2).
    EXPECT_EQ(List(), Names{"info(0)"});
}

// Which popup each kind's buttons close, with a queued message already open below: the
// kinds opened forced close themselves, the others close the first of the list.
TEST_F(PopupManagerTest, EachKindClosesItselfOrTheFirstOfTheList) {
    struct Case {
        const char* kind;
        const char* info;
        bool forceShow;
        const char* button;
        bool closesItself;
    };
    // The kind alone does not decide: info stands here twice, closing itself when forced and
    // closing the first of the list when queued.
    const Case cases[] = {
        {"credits", "", true, "Placeholder/Close", true},
        {"coins", "", true, "Placeholder/Close", true},
        {"superCoins", "", true, "Placeholder/Close", true},
        {"promo", "", true, "Placeholder/Action2", true},
        {"daily", "", true, "Placeholder/Claim", true},
        {"shopItem", "", true, "Placeholder/Later", true},
        {"confirm", "coins|1000|5", true, "Placeholder/Action2", true},
        {"confirm", "reset", true, "Placeholder/Action2", true},
        {"info", "forced", true, "Placeholder/Action3", true},
        {"info", "queued", false, "Placeholder/Action3", false},
        {"rate", "", false, "Placeholder/Action2", false},
        {"quit", "", false, "Placeholder/Action2", false},
        {"options", "", false, "Placeholder/Close", false},
        {"language", "", false, "Placeholder/Languages/English", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.info);
        popups().Popup("info", "below");
        popups().Popup(c.kind, c.info, c.forceShow);
        // The name is copied before the click, because the popup may be gone after it.
        const std::string name = popups().mostRecentPopup->name;
        popups().mostRecentPopup->SetActive(true);  // a queued one is pressed once shown
        Click(name, c.button);
        // With info(0) below, a forced coins(1) closes itself and leaves info(0). A queued
        // options(1) closes the first entry, info(0), and is itself what remains.
        EXPECT_EQ(List(), c.closesItself ? Names{"info(0)"} : Names{name});
        while (!popups().popupList.empty()) popups().ClosePopup();
        // The list is emptied and a frame run between cases, so that the next message below is
        // info(0) again.
        t.Frames(1);
    }
}

TEST_F(PopupManagerTest, AnInfoPopupHasTwoButtonsWithAnActionAndOneWithout) {
    // The action does nothing, yet its presence is enough to bring up the pair Action1 and Action2
    // in place of the single Action3.
    popups().Popup(
        "info", "notEnoughCoins", false, [] {}, "getCoins");
    EXPECT_EQ(TextOf("info(0)", "Placeholder/Description"), "Not enough coins!");
    EXPECT_EQ(TextOf("info(0)", "Placeholder/Action1/Action1Text"), "Get coins");
    EXPECT_EQ(TextOf("info(0)", "Placeholder/Action2/Action2Text"), "Close");
    EXPECT_FALSE(Part("info(0)", "Placeholder/Action3").activeSelf());

    popups().Popup("info", "", true);
    EXPECT_TRUE(Part("info(1)", "Placeholder/Action3").activeSelf());
    EXPECT_FALSE(Part("info(1)", "Placeholder/Action1").activeSelf());
    EXPECT_FALSE(Part("info(1)", "Placeholder/Action2").activeSelf());
    EXPECT_EQ(TextOf("info(1)", "Placeholder/Action3/Action3Text"), "Close");
    EXPECT_EQ(TextOf("info(1)", "Placeholder/Description"), "Message");  // the template's
}

TEST_F(PopupManagerTest, AButtonsCallbackRunsWhileItsPopupIsStillOpen) {
    // The order is what counts: had the first message closed before its callback ran, the list
    // would have been empty and the second would be called info(0).
    popups().Popup(
        "info", "first", true, [&] { popups().Popup("info", "second", true); }, "Next");
    Click("info(0)", "Placeholder/Action1");
    EXPECT_EQ(List(), Names{"info(1)"});  // counted with the first still in the list
}

TEST_F(PopupManagerTest, RateRemembersTheChoice) {
    popups().Popup("rate");
    EXPECT_EQ(TextOf("rate(0)", "Placeholder/Description"), "Enjoying the game?<br><br>Rate it!");
    Click("rate(0)", "Placeholder/Action2");  // "Later"
    EXPECT_EQ(prefs.GetInt("RateCooldown"), 5);
    // HasKey is asked because GetInt could not tell a missing key from a stored 0.
    EXPECT_FALSE(prefs.HasKey("Rated"));

    popups().Popup("rate");
    Click("rate(0)", "Placeholder/Action1");  // "Rate"
    EXPECT_EQ(prefs.GetInt("Rated"), 1);
    EXPECT_TRUE(t.LogContains("Opening https://"));
}

TEST_F(PopupManagerTest, ChoosingALanguageSwitchesToItAndCloses) {
    popups().Popup("language");
    Click("language(0)", "Placeholder/Languages/Spanish");
    // The choice must reach both the stored preference and the running game manager.
    EXPECT_EQ(prefs.GetString("Language"), "Spanish");
    EXPECT_EQ(gm().language, "Spanish");
    EXPECT_TRUE(List().empty());
}

TEST_F(PopupManagerTest, QuitAsksAndItsCloseLetsTheBackKeyAskAgain) {
    popups().Popup("quit");
    EXPECT_EQ(TextOf("quit(0)", "Placeholder/Description"), "Are you sure you want to quit?");
    EXPECT_EQ(TextOf("quit(0)", "Placeholder/Action1/Action1Text"), "Quit");
    // The counter is set by hand, so the 0 below can only come from the popup's own button.
    gm().back->timesPressed = 1;
    Click("quit(0)", "Placeholder/Action2");
    EXPECT_EQ(gm().back->timesPressed, 0);
}

TEST_F(PopupManagerTest, AnUnknownKindOrAMissingTemplateOpensNothingAndSaysSo) {
    popups().Popup("Info");  // kinds match letter case
    EXPECT_TRUE(t.LogContains("Popup Info not found"));
    // The reference keeps its name but has no template; the log message quotes that name.
    popups().coinsPopup = PrefabRef{"CoinsPopup", nullptr};
    popups().Popup("coins");
    EXPECT_TRUE(t.LogContains("Popup template \"CoinsPopup\" is missing; nothing opened"));
    EXPECT_TRUE(List().empty());
    EXPECT_FALSE(popups().mostRecentPopup);

    popups().ClosePopup();  // nothing to close: only the click sound
    popups().Popup("info", "still works");
    EXPECT_EQ(List(), Names{"info(0)"});
}

TEST_F(PopupManagerTest, TheBackKeyClosesTheNewestPopupEvenWhileItWaits) {
    t.world.scenes().LoadScene("MainMenu", LoadMode::Additive);
    t.world.scenes().ProcessOperations();
    t.Frames(2);
    popups().Popup("options");
    popups().Popup("language");
    t.world.input.KeyDown("Escape");
    t.Frames(1);
    // The waiting language(1) went and the visible options popup stayed. This is the opposite end
    // of the list from the one ClosePopup() takes without an argument.
    EXPECT_EQ(List(), Names{"options(0)"});
}

}  // namespace
}  // namespace vh::test
