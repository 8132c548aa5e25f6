// Every localized label of the main menu, the shop, every popup and a level's screens keeps
// its text inside its box in every shipped language, at the 1280 x 720 the game opens with,
// and none shows "missing" (a key the language table lacks).
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/rewarded_video_overlay.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/app/game_session.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/options_ui.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/localization/localization_manager.hpp"
#include "game/localization/localized_text.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/google_play_manager.hpp"
#include "tests/support/headless_session.hpp"

namespace vh::test {
namespace {

// "path: text" of every shown localized label whose text does not fit its box or is
// "missing".
std::vector<std::string> Overflowing(World& world) {
    std::vector<std::string> out;
    world.ForEachLoadedScene([&](Scene& scene) {
        for (const auto& root : scene.roots()) {
            std::vector<LocalizedText*> labels;
            root->GetComponentsInChildren(labels);
            for (LocalizedText* l : labels) {
                Text* text = l->textComponent.get();
                // rt stays null when the label has no Text as well as when it has no
                // RectTransform, so the one test below covers both. Empty text needs no room and
                // is passed over.
                auto* rt = text ? l->gameObject().GetComponent<RectTransform>() : nullptr;
                if (!rt || text->text.empty()) continue;
                // There is no continue here, so a "missing" label is measured as well and can be
                // listed twice.
                if (text->text == "missing")
                    out.push_back(l->gameObject().Path() + ": \"" + l->key + "\" is missing");
                const float scale = rt->CanvasScale();
                // Margins absent from the list count as 0. Entries 0 and 2 narrow the box, entries
                // 1 and 3 shorten it, and each is multiplied by the canvas scale to match the
                // rectangle. A box 200 wide with side margins of 10 each at scale 1.5 leaves 200 -
                // 30 = 170.
                auto m = [&](size_t i) { return i < text->margin.size() ? text->margin[i] : 0; };
                const float w = rt->LocalRect().w - (m(0) + m(2)) * scale;
                const float h = rt->LocalRect().h - (m(1) + m(3)) * scale;
                TextBlock b = text->Layout();
                // Half a unit of overrun is tolerated: in a width of 170, text of 170.4 passes and
                // 170.6 fails. The message truncates to whole numbers, so that failure reads as
                // needing 170 in 170. Cut words count as a failure even when the measured block
                // fits.
                if (b.wordsCut || b.width > w + 0.5f || b.height > h + 0.5f)
                    out.push_back(l->gameObject().Path() + ": \"" + text->text + "\" needs " +
                                  std::to_string(int(b.width)) + "x" +
                                  std::to_string(int(b.height)) + " in " + std::to_string(int(w)) +
                                  "x" + std::to_string(int(h)));
            }
        }
    });
    return out;
}

class TextFitTest : public ::testing::Test {
  protected:
    TextFitTest() : session(HeadlessSession("textfit")) {}
    // Every language in turn, each given two frames to load; reopen shows screens that
    // took their texts when opened.
    void ExpectFitInEveryLanguage(const std::string& screen,
                                  const std::function<void()>& reopen = {}) {
        GameManager* gm = GameManager::gm.get();
        // A failed ASSERT in this helper returns only from the helper, and the calling test goes
        // on with its next statement.
        ASSERT_TRUE(gm && gm->lang);
        for (const LanguageInfo& language : gm->lang->languages) {
            gm->ChangeLanguage(language.name);
            session->Step();
            session->Step();
            // Confirms that the switch has taken effect before measuring; otherwise the previous
            // language's texts would be reported under the new name.
            ASSERT_EQ(gm->language, language.name);
            // An empty function tests false, so screens that update themselves pass nothing.
            // Otherwise the screen is opened again after the switch, and one more step is given
            // before it is measured.
            if (reopen) {
                reopen();
                session->Step();
            }
            for (const std::string& problem : Overflowing(session->world()))
                ADD_FAILURE() << screen << " in " << language.name << ": " << problem;
        }
    }

    bool MenuReady() { return StepUntilSettled(*session); }

    std::unique_ptr<GameSession> session;
};

TEST_F(TextFitTest, MainMenuAndLevelScreensFitInEveryLanguage) {
    ASSERT_TRUE(MenuReady());
    ExpectFitInEveryLanguage("main menu");

    SceneLoadingManager::LoadScene("Level_1");
    session->Step();
    ASSERT_TRUE(StepUntilSettled(*session));
    World& world = session->world();
    GameObject* level = world.Find("LevelManager");
    ASSERT_NE(level, nullptr);
    // Only shown labels are measured, so each screen is switched on by hand, including ones that
    // normal play would not show together. The null check comes before SetActive because a renamed
    // object would otherwise be dereferenced.
    for (const char* screen : {"GameplayUI/Finish", "GameplayUI/Pause", "GameplayUI/Screenshot",
                               "GameplayUI/Finish/Menu/Score/NewBest", "ScoreUI/TutorialText",
                               "GameplayUI/Gameplay/BossLevel"}) {
        GameObject* o = level->Find(screen);
        ASSERT_NE(o, nullptr) << screen;
        o->SetActive(true);
    }
    session->Step();
    ExpectFitInEveryLanguage("Level_1");
}

// Every popup at once (each opened forced, so all are shown), then the shop on each
// category with a selected, an owned and a priced part.
TEST_F(TextFitTest, PopupsAndTheShopFitInEveryLanguage) {
    ASSERT_TRUE(MenuReady());
    GameManager* gm = GameManager::gm.get();
    // The later call to RefreshBottom shows the video offer only once an ad is ready, so the test
    // waits for one first.
    ASSERT_TRUE(StepUntil(*session,
                          [&] { return AdsManager::ads && AdsManager::ads->RewardedAdLoaded(); }));
    // Popups left from startup are closed so that the two options popups counted below are exactly
    // the two opened here.
    PopupManager& popups = *gm->popup;
    while (!popups.popupList.empty()) popups.ClosePopup();
    for (const char* message : {"notEnoughCoins", "notEnoughSuperCoins", "thanksForPlaying",
                                "statDamage", "statPenetration", "statTrajectory"})
        popups.Popup(
            "info", message, true, [] {}, "getCoins");
    for (const char* request :
         {"shop|1_gold|5 super coins", "shop|1_iron|400 coins", "coins|6000|20", "reset"})
        popups.Popup("confirm", request, true);
    // "options" appears twice on purpose: one copy is later set to the signed-out state and the
    // other to the signed-in state, so both sets of labels are measured in a single pass.
    for (const char* kind : {"quit", "rate", "options", "options", "language", "credits", "coins",
                             "superCoins", "promo", "daily", "shopItem"})
        popups.Popup(kind, "", true);
    session->Step();
    std::vector<OptionsUI*> options;
    session->world().Find("GameManager/PopupUI")->GetComponentsInChildren(options);
    ASSERT_EQ(options.size(), 2u);
    options[0]->RefreshGoogleLogin(false);
    options[1]->RefreshGoogleLogin(true);
    ExpectFitInEveryLanguage("popups");

    while (!popups.popupList.empty()) popups.ClosePopup();
    MainMenuManager* menu = gm->mm.get();
    ASSERT_NE(menu, nullptr);
    menu->RefreshBottom();  // the video offer, now that one is ready
    // Marking the part as bought directly gives the shop an owned entry without going through a
    // purchase.
    gm->im->itemsBought[size_t(gm->im->GetIndexByName("1_fork"))].bought = true;
    menu->mainMenuAnim->SetBool("Shop", true);
    session->Step();
    // SwitchCategory is passed as the reopen step, so the category is shown afresh after every
    // language change. The lambda captures the loop variable by reference, which holds because it
    // is called only within this iteration.
    for (const char* category : {"1", "2", "3"})
        ExpectFitInEveryLanguage(std::string("shop, category ") + category,
                                 [&] { menu->SwitchCategory(category); });
}

TEST_F(TextFitTest, TheServicesOverlaysFitInEveryLanguage) {
    ASSERT_TRUE(MenuReady());
    GameManager* gm = GameManager::gm.get();
    // Both services have to be ready before the first overlay is opened, as the test uses sign-in
    // and the loaded ad in turn.
    ASSERT_TRUE(StepUntil(*session, [&] {
        return gm->googleConnected && AdsManager::ads && AdsManager::ads->RewardedAdLoaded();
    }));
    ExpectFitInEveryLanguage("achievements", [&] { gm->google->ShowAchievements(); });
    ExpectFitInEveryLanguage("leaderboards", [&] { gm->google->ShowLeaderboard(-1); });
    // The profile overlay is removed so that its labels are not measured along with the video's.
    session->world().Destroy(session->world().Find("ProfileOverlay"));
    AdsManager::ads->ShowRewardedAd();
    session->Step();
    GameObject* video = session->world().Find("RewardedVideoOverlay");
    ASSERT_NE(video, nullptr);
    // Nothing is reopened here: the running overlay has to pick up each new language by itself.
    ExpectFitInEveryLanguage("rewarded video, counting down");
    auto* countdown = video->GetComponent<RewardedVideoOverlay>();
    // Earning the reward puts the overlay in its second state, whose labels need a sweep of their
    // own. The step after the wait gives them a frame to change.
    ASSERT_TRUE(StepUntil(*session, [&] { return countdown->Earned(); }));
    session->Step();
    ExpectFitInEveryLanguage("rewarded video, reward earned");
}

}  // namespace
}  // namespace vh::test
