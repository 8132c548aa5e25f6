/*
 * Opens the game's level scenes and checks how the level manager sets itself up from them, keeps
 * score and tries, runs retries and shows the interface around play. Tests call Boot when they
 * have to change stored data before a level reads it, Open to get a level in play, and Load when
 * they follow its first frames themselves. From then on they call the manager directly and step
 * frames, counting 60 to a second, as retries, indicators and announcements run over time. The
 * warm-up mark and the H key's setting outlive a scene, so a second level in the same test sees
 * what the first left.
 */
#include "game/level/level_manager.hpp"

#include <gmock/gmock.h>

#include "engine/physics/physics2d.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/text.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/level/score_indicator.hpp"
#include "tests/game/gameplay/gameplay_fixture.hpp"

namespace vh::test {
namespace {

using ::testing::ElementsAre;
using LevelManagerTest = GameplayTest;

// Empty refs are left out, so coins that were removed drop from the list while the others keep
// their order.
std::vector<std::string> NamesOf(const std::vector<Ref<GameObject>>& objects) {
    std::vector<std::string> names;
    for (const auto& o : objects)
        if (o) names.push_back(o->name);
    return names;
}

TEST_F(LevelManagerTest, SetsItselfUpFromTheScene) {
    Open("Level_4");
    EXPECT_EQ(lm().levelNumber, 4);
    EXPECT_EQ(lm().sm.get(), t.world.Find("SpearManager")->GetComponent<SpearManager>());
    EXPECT_EQ(lm().em.get(), t.world.Find("EnemyManager")->GetComponent<EnemyManager>());
    EXPECT_EQ(&lm().cam->gameObject(), t.world.Find("Main Camera"));
    EXPECT_EQ(lm().gameplay->name, "Gameplay");
    EXPECT_EQ(lm().triesText->gameObject().Path(),
              "LevelManager/GameplayUI/Gameplay/Tries/TriesText");
    // The order matters: a coin's place in this list is the place of its flag in the stored
    // coinsInfo.
    EXPECT_THAT(NamesOf(lm().coins), ElementsAre("Coin (1)", "Coin (2)", "Coin (3)", "Coin (4)"));
    EXPECT_FALSE(lm().boss);
    // Spears pass each other, enemy bodies and armor; they still meet hit areas.
    const int spear = Layers::FromName("Spear");
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(spear, spear));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(spear, Layers::FromName("Enemy")));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(spear, Layers::FromName("Armor")));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(spear, Layers::FromName("EnemyTrigger")));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(spear, Layers::FromName("BossTrigger")));
}

TEST_F(LevelManagerTest, ReadsTheStoredBestAndCompletion) {
    Boot();
    // Written between Boot and Open, because the level takes over the stored values as it opens.
    levels().StoredLevel(1)->levelHighScore = 4000;
    levels().StoredLevel(1)->completed = true;
    Open("Level_1");
    EXPECT_EQ(lm().highScore, 4000);
    EXPECT_TRUE(lm().completed());
}

TEST_F(LevelManagerTest, ABossLevelShowsTheBossThrowsInsteadOfTriesAndScore) {
    Open("Level_30");
    ASSERT_TRUE(lm().boss);
    EXPECT_EQ(lm().boss->gameObject().name, "Boss");
    EXPECT_FALSE(lm().gameplay->Find("Tries")->activeSelf());
    EXPECT_FALSE(lm().gameplay->Find("Score")->activeSelf());
    EXPECT_TRUE(lm().gameplay->Find("BossLevel")->activeSelf());
    EXPECT_EQ(lm().bossScoreText->text, "3");
}

// A record's coin flags before a level opens, and the flags, saves and coins expected after. A
// true flag means the coin was taken before, so it is removed from the scene.
struct CoinCase {
    const char* level;
    std::vector<bool> stored;  // none: the record has no flags yet
    bool hasFlags;
    std::vector<bool> expected;
    int saves;
    std::vector<std::string> remaining;
};

TEST_F(LevelManagerTest, CoinFlagsFollowTheCoinsOfTheScene) {
    // The flags are fitted to the number of coins: Level_4 has four, so three flags gain a false;
    // Level_3 has three, so five flags lose the last two. A missing list is made with all false.
    // Each of these changes is saved once, while a list that already fits, even an empty one on a
    // level without coins, is not written.
    const CoinCase cases[] = {
        {"Level_4",
         {true, false, true},
         true,
         {true, false, true, false},
         1,
         {"Coin (2)", "Coin (4)"}},
        {"Level_3",
         {true, false, false, true, true},
         true,
         {true, false, false},
         1,
         {"Coin (2)", "Coin (3)"}},
        {"Level_3", {}, false, {false, false, false}, 1, {"Coin (1)", "Coin (2)", "Coin (3)"}},
        {"Level_1", {}, true, {}, 0, {}},
        {"Level_3", {false, true, false}, true, {false, true, false}, 0, {"Coin (1)", "Coin (3)"}},
    };
    for (const CoinCase& c : cases) {
        SCOPED_TRACE(c.level);
        Boot();
        // Skips the six characters of "Level_", so "Level_4" gives 4.
        const int number = std::stoi(std::string(c.level).substr(6));
        LevelInfo& stored = *levels().StoredLevel(number);
        // A null list and an empty one are different cases, so the null is set explicitly.
        stored.coinsInfo = c.hasFlags ? std::make_shared<std::vector<bool>>(c.stored) : nullptr;
        int saves = 0;
        // Subscribed before Open, because the flags are fitted and saved as the level starts.
        levels().saved.Subscribe(this, [&] { ++saves; });
        Open(c.level);
        t.Frames(1);
        ASSERT_TRUE(stored.coinsInfo);
        EXPECT_EQ(*stored.coinsInfo, c.expected);
        EXPECT_EQ(saves, c.saves);
        EXPECT_EQ(NamesOf(lm().coins), c.remaining);
        // The handler refers to this pass's saves, so it has to be gone before that variable is.
        levels().saved.Unsubscribe(this);
    }
}

TEST_F(LevelManagerTest, IndicatorsRideAlongWithTheSpearForFiveSeconds) {
    struct Case {
        int amount;
        const char* text;
    };
    Open("Level_1");
    for (const Case& c : {Case{100, "+100"}, Case{0, "0"}, Case{-25, "-25"}})
        lm().Indicator(c.amount, {3, 4}, Color::Rgba255(249, 243, 8, 255));
    const auto& shown = lm().scoreUI->children();
    ASSERT_EQ(shown.size(), 3u);
    std::vector<std::string> texts;
    for (const auto& o : shown) texts.push_back(o->Child(0)->GetComponent<Text>()->text);
    EXPECT_THAT(texts, ElementsAre("+100", "0", "-25"));
    EXPECT_EQ(shown[0]->Child(0)->GetComponent<Text>()->color, Color::Rgba255(249, 243, 8, 255));
    // The marker: 1 up and right, then 5 back towards the world's origin; on the spear.
    GameObject* marker = shown[0]->GetComponent<ScoreIndicator>()->target.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->parent(), sm().spear.get());
    // The step back follows the direction of the given point, not of the shifted one: (3, 4) has
    // length 5, so 5 units back are exactly (3, 4), and the shifted (4, 5) becomes (1, 1).
    EXPECT_NEAR(marker->transform.Position().x, 3 + 1 - 3, 1e-4f);
    EXPECT_NEAR(marker->transform.Position().y, 4 + 1 - 4, 1e-4f);
    // 290 frames are just short of the five seconds, and the 310 reached below are just past them.
    t.Frames(5 * 60 - 10);
    EXPECT_EQ(lm().scoreUI->ChildCount(), 3u);
    t.Frames(20);
    EXPECT_EQ(lm().scoreUI->ChildCount(), 0u);
}

TEST_F(LevelManagerTest, ScoreStopsCountingWhenTheLevelIsOver) {
    Open("Level_1");
    lm().AddScore(100);
    EXPECT_EQ(lm().scoreText->text, "100");
    lm().GameOver();
    // Taken after GameOver, which may have added a bonus to the 100.
    const int final = lm().score;
    lm().AddScore(100);
    EXPECT_EQ(lm().score, final);
    EXPECT_TRUE(lm().finish->activeSelf());
}

TEST_F(LevelManagerTest, ARetryWaitsForTheAddTryAnimationAndRunsOnce) {
    Open("Level_1");
    GameObject* first = sm().spear.get();
    lm().TryAgain();
    // The second call comes while tryingAgain is set and is dropped, so the tries go up by one,
    // not two.
    lm().TryAgain();
    EXPECT_TRUE(lm().tryingAgain);
    t.Frames(36);  // 0.6 s: half a second's wait, then the animation's first 0.1 s
    EXPECT_EQ(lm().tries, 1);
    ASSERT_TRUE(RunUntil([&] { return lm().tries == 2; }, 60));
    EXPECT_EQ(lm().triesText->text, "2");
    // At the moment the tries change, the new spear is in place and the reset is still under way.
    EXPECT_TRUE(sm().reseting);
    EXPECT_NE(sm().spear.get(), first);
    t.Frames(60);
    EXPECT_FALSE(lm().tryingAgain);
    EXPECT_EQ(lm().tries, 2);
    int spears = 0;
    // The old spear still exists with its component, which is why first can be read here, but it
    // is no longer a child of the spear manager.
    for (GameObject* o : {first, sm().spear.get()}) spears += o->GetComponent<Spear>() != nullptr;
    EXPECT_EQ(spears, 2);
    EXPECT_EQ(sm().gameObject().ChildCount(), 2u);  // the new spear and the dots
}

TEST_F(LevelManagerTest, TheBossThrowsCountDownToTheLevelsEnd) {
    Open("Level_30");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        lm().TryAgain();
        // Read before a frame passes: the boss counter drops within the call itself, without
        // waiting for the animation.
        shown.push_back(lm().bossScoreText->text);
        // TryAgain is ignored while a retry is running, so each one has to finish before the next
        // call.
        ASSERT_TRUE(RunUntil([&] { return !lm().tryingAgain; }, 120));
    }
    // From 3 the counter goes to 2 and then 1; the third call ends the level in place of counting
    // down to 0.
    EXPECT_THAT(shown, ElementsAre("2", "1", "1"));
    EXPECT_TRUE(lm().gameOver);
    EXPECT_EQ(lm().tries, 3);  // grew on the two retries only
}

TEST_F(LevelManagerTest, TheHKeyHidesTheInPlayInterfaceForTheRestOfTheRun) {
    Open("Level_1");
    t.world.input.KeyDown("H");
    t.Frames(1);
    EXPECT_FALSE(lm().gameplay->activeSelf());
    t.world.input.KeyDown("H");
    t.Frames(1);
    EXPECT_TRUE(lm().gameplay->activeSelf());
    // This third press leaves the interface hidden, and the level opened next has to start hidden
    // as well.
    t.world.input.KeyDown("H");
    t.Frames(1);
    Open("Level_3");
    EXPECT_FALSE(lm().gameplay->activeSelf());
}

TEST_F(LevelManagerTest, LoadedDirectlyItSkipsTheWarmUpButStillReportsReady) {
    Load("Level_1");
    t.Frames(1);
    // The loaded flag is up for a moment only: seen after the first frame and gone after the
    // second, so code waiting for it has to look every frame.
    EXPECT_TRUE(SceneLoadingManager::loaded);
    EXPECT_FALSE(lm().finish->activeSelf());
    t.Frames(1);
    EXPECT_FALSE(SceneLoadingManager::loaded);
    // No warm-up took place, so it is not marked as done.
    EXPECT_FALSE(GameManager::gm->levelPreloaded);
}

TEST_F(LevelManagerTest, BehindTheLoadingSceneTheEndScreensAreDrawnOncePerRun) {
    Boot();
    // Set before Load, so that the level finds itself behind the loading scene and warms up.
    SceneLoadingManager::loading = true;
    Load("Level_1");
    t.Frames(30);
    // After 30 frames the warm-up is still going: the end screens are active so that they get
    // drawn, and the gameplay animator is off in the meantime.
    EXPECT_TRUE(lm().finish->activeSelf());
    EXPECT_TRUE(lm().pause->activeSelf());
    EXPECT_TRUE(lm().screenshot->activeSelf());
    EXPECT_FALSE(lm().gameplayAnim->enabled());
    EXPECT_TRUE(SceneLoadingManager::loading);
    ASSERT_TRUE(RunUntil([] { return *SceneLoadingManager::loaded; }, 60));
    EXPECT_FALSE(SceneLoadingManager::loading);
    EXPECT_FALSE(lm().finish->activeSelf());
    EXPECT_TRUE(lm().gameplayAnim->enabled());
    // The mark sits on the game manager rather than the level, so it carries over and the next
    // level skips the warm-up.
    EXPECT_TRUE(GameManager::gm->levelPreloaded);
    // The next level is not warmed up again.
    SceneLoadingManager::loading = true;
    Load("Level_3");
    t.Frames(2);
    EXPECT_FALSE(lm().finish->activeSelf());
    EXPECT_FALSE(SceneLoadingManager::loading);
}

TEST_F(LevelManagerTest, ALevelSceneMissingItsObjectsSaysWhatIsMissing) {
    // This scene is without the objects named below, and each one has its own message in the log.
    Open("Level_9");
    t.Frames(30);
    for (const char* missing : {"\"SpearManager\"", "\"EnemyManager\"",
                                "\"LevelManager/GameplayUI\"", "\"camera tagged MainCamera\""})
        EXPECT_TRUE(t.LogContains(std::string("Level_9: no ") + missing)) << missing;
    // Nothing to act on, nothing breaks.
    lm().AddScore(100);
    lm().Indicator(100, {0, 0}, Color{});
    lm().TryAgain();
    lm().RefreshNavbar();
    // Two seconds leave time for the retry to run to its end even without the interface or a spear
    // manager.
    t.Frames(120);
    EXPECT_EQ(lm().tries, 1);  // the scene sets none, so 0 and one retry
}

TEST_F(LevelManagerTest, TheAnnouncementShowsThenPlaysItsClosingAnimation) {
    Open("Level_1");
    // The text key and its argument "2" turn into "STAGE 2", and the banner is up before the first
    // frame.
    lm().StartCoroutine(lm().LevelAnnouncement({"stageAnnouncement", {"2"}}, 1));
    ASSERT_EQ(lm().scoreUI->ChildCount(), 1u);
    GameObject* banner = lm().scoreUI->Child(0);
    EXPECT_EQ(banner->Find("Placeholder/Text")->GetComponent<Text>()->text, "STAGE 2");
    t.Frames(60);
    EXPECT_EQ(lm().scoreUI->ChildCount(), 1u);
    // The banner outlasts its second by the closing animation and is removed within the next half
    // second.
    ASSERT_TRUE(RunUntil([&] { return lm().scoreUI->ChildCount() == 0; }, 30));
}

TEST_F(LevelManagerTest, RefreshNavbarShowsBothBalances) {
    Open("Level_1");
    GameManager::gm->coins = 120;
    GameManager::gm->superCoins = 7;
    // The balances change after the level has opened, so the texts match because this call writes
    // them, not because of the level's start.
    lm().RefreshNavbar();
    EXPECT_EQ(lm().finish->Find("NavBar/Coins/CoinsText")->GetComponent<Text>()->text, "120");
    EXPECT_EQ(lm().finish->Find("NavBar/SuperCoins/SuperCoinsText")->GetComponent<Text>()->text,
              "7");
}

}  // namespace
}  // namespace vh::test
