/*
 * Runs the GameManager singleton through launches, pauses, scene loads and language switches. Each
 * test opens "LaunchScene" first, since that scene brings the object GameManager::gm refers to;
 * stored settings have to be in prefs before that. Further scenes are then added beside it, and
 * the manager has to pick up their controllers and let go of them when they unload.
 */
#include "game/core/game_manager.hpp"

#include "game/level/level_manager.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/services/google_play_manager.hpp"
#include "tests/game/core/shell_fixture.hpp"

namespace vh::test {
namespace {

using GameManagerTest = ShellTest;

TEST_F(GameManagerTest, FirstLaunchOnAnEmptyStoreSeedsTheDefaults) {
    Open("LaunchScene");
    GameManager* gm = GameManager::gm.get();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->originalInstance);
    EXPECT_TRUE(gm->firstLaunch);
    EXPECT_EQ(gm->language, "English");
    EXPECT_EQ(gm->coins, 0);
    EXPECT_EQ(prefs.GetString("Music"), "Stage1");
    EXPECT_EQ(prefs.GetInt("FirstLaunch"), 1);
    EXPECT_EQ(prefs.GetString("Language"), "English");
}

TEST_F(GameManagerTest, StoredSettingsAreUsedAndALanguageNotShippedBecomesEnglish) {
    prefs.SetString("Language", "Klingon");
    prefs.SetInt("Coins", 120);
    prefs.SetInt("SuperCoins", 3);
    // A stored 1 marks a launch that has already happened: the first-launch test ends with this
    // value, and here it makes firstLaunch come out false.
    prefs.SetInt("FirstLaunch", 1);
    prefs.SetString("Music", "Stage2");
    Open("LaunchScene");
    t.Frames(2);
    GameManager* gm = GameManager::gm.get();
    EXPECT_FALSE(gm->firstLaunch);
    EXPECT_EQ(gm->language, "English");
    // The replacement is written back to the store, so "Klingon" does not come up again on the
    // next start.
    EXPECT_EQ(prefs.GetString("Language"), "English");
    EXPECT_TRUE(t.LogContains("Language \"Klingon\" is not one the game ships"));
    EXPECT_EQ(gm->coins, 120);
    EXPECT_EQ(gm->superCoins, 3);
    EXPECT_EQ(prefs.GetString("Music"), "Stage2");
}

TEST_F(GameManagerTest, PauseSavesTheTimeScaleOnceAndResumeRestoresIt) {
    Open("LaunchScene");
    Add("Level_3");
    GameManager* gm = GameManager::gm.get();
    GameObject* pauseScreen = t.world.Find("LevelManager")->Find("Pause");
    // A scale that is neither 0 nor 1 shows that Resume restores the saved value and does not
    // simply set 1.
    t.world.time.timeScale = 0.5f;

    gm->Resume();  // without a Pause: nothing
    EXPECT_EQ(t.world.time.timeScale, 0.5f);
    gm->Pause();
    // By now the scale is 0. If this second call saved it again, Resume would bring back 0 and the
    // game would stay frozen.
    gm->Pause();
    EXPECT_EQ(t.world.time.timeScale, 0.f);
    EXPECT_TRUE(pauseScreen->activeSelf());
    gm->Resume();
    EXPECT_EQ(t.world.time.timeScale, 0.5f);
    EXPECT_FALSE(gm->paused);
    EXPECT_FALSE(pauseScreen->activeSelf());
}

TEST_F(GameManagerTest, SceneLoadsBindTheControllerAndAnUnloadedOneReadsAbsent) {
    Open("LaunchScene");
    GameManager* gm = GameManager::gm.get();
    Add("LoadingScene");
    EXPECT_FALSE(gm->lm);
    EXPECT_FALSE(gm->mm);

    Add("Level_3");
    ASSERT_TRUE(gm->lm);
    EXPECT_EQ(&gm->lm->gameObject(), t.world.Find("LevelManager"));
    t.world.scenes().UnloadSceneAsync("Level_3");
    // The unload is only queued until this call carries it out; after it, lm reads as empty
    // without anyone having cleared it here.
    t.world.scenes().ProcessOperations();
    EXPECT_FALSE(gm->lm);

    auto* google = gm->gameObject().GetComponent<GooglePlayManager>();
    Add("MainMenu");
    EXPECT_TRUE(gm->mm);
    EXPECT_TRUE(google->initialized);
    google->initialized = false;  // would be initialised again only if asked again
    t.world.scenes().UnloadSceneAsync("MainMenu");
    t.world.scenes().ProcessOperations();
    google->initialized = true;
    Add("MainMenu");
    // MainMenu has been loaded twice, yet the line may appear only once: with initialized back at
    // true, the second load has nothing to start.
    EXPECT_EQ(std::count_if(Log::Lines().begin(), Log::Lines().end(),
                            [](const LogLine& l) { return l.text == "Games service initialized"; }),
              1);
}

TEST_F(GameManagerTest, ACopyArrivingWithALaterLaunchSceneDestroysItselfAndKeepsTheState) {
    Open("LaunchScene");
    GameManager* gm = GameManager::gm.get();
    gm->coins = 77;
    Add("LaunchScene");
    // One frame gives the copy time to remove itself before the tagged objects are counted.
    t.Frames(1);
    EXPECT_EQ(GameManager::gm.get(), gm);
    EXPECT_EQ(t.world.FindAllWithTag("GameManager").size(), 1u);
    EXPECT_EQ(gm->coins, 77);
}

TEST_F(GameManagerTest, LanguageSwitchCallsSubscribersInOrderAndNotAfterUnsubscribing) {
    Open("LaunchScene");
    GameManager* gm = GameManager::gm.get();
    gm->CallChangeLanguage();  // no subscribers: nothing happens
    std::vector<int> calls;
    int a = 0, b = 0;
    // The address of a local serves as the subscriber's key, so each callback can be removed
    // separately. The first call adds 1 and 2, the second, without a, adds only 2.
    GameManager::OnLanguageSwitch.Subscribe(&a, [&] { calls.push_back(1); });
    GameManager::OnLanguageSwitch.Subscribe(&b, [&] { calls.push_back(2); });
    gm->CallChangeLanguage();
    GameManager::OnLanguageSwitch.Unsubscribe(&a);
    gm->CallChangeLanguage();
    // The event is static and outlives the test, while the callback refers to its locals, so
    // nothing may stay subscribed.
    GameManager::OnLanguageSwitch.Unsubscribe(&b);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

}  // namespace
}  // namespace vh::test
