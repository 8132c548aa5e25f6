/*
 * Ends levels by calling GameOver directly, without playing them, and checks what follows: the
 * bonus and stars on the results screen, the saved records, the Continue button, the closing and
 * rating popups, the leaderboard report and sharing. The fixture's End opens a level, sets its
 * tries and score, zeroes the save count and ends it, so the results can be read straight after;
 * popups that come later need frames to pass first. Tests that change stored levels or preferences
 * call Boot before the change and End after it. Records carry over from one End to the next, which
 * several tests build on.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/level/level_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "tests/game/gameplay/gameplay_fixture.hpp"
#include "tests/support/service_doubles.hpp"

namespace vh::test {
namespace {

using ::testing::ElementsAre;

class LevelEndTest : public GameplayTest {
  protected:
    // Plays the level to its end with this many tries and this score before the bonus.
    void End(const std::string& level, int tries, int score, bool bossKilled = true) {
        // Opening comes first, as the tries, the score and the boss set below belong to the level
        // just opened.
        Open(level);
        lm().tries = tries;
        lm().score = score;
        if (lm().boss) lm().boss->killed = bossKilled;
        // Clearing the log and closing popups left by an earlier End keeps the later checks about
        // this end alone.
        Log::Clear();
        while (popups().OpenCount() > 0) popups().ClosePopup();
        // Zeroed after Open, since opening a level can itself save when it adjusts the coin flags;
        // what is counted starts with GameOver.
        saves = 0;
        levels().saved.Subscribe(this, [this] { ++saves; });
        lm().GameOver();
    }
    ~LevelEndTest() override {
        // The handler captures this fixture, so it must not outlive it; without a current manager
        // there is nothing to unsubscribe from.
        if (LevelsManager::Current()) levels().saved.Unsubscribe(this);
    }

    GameObject& Finish() { return *lm().finish; }
    std::string TextOf(const char* path) { return Finish().Find(path)->GetComponent<Text>()->text; }
    // Reads the object's own switch, not whether its parents are active too.
    bool Shown(const char* path) { return Finish().Find(path)->activeSelf(); }
    std::vector<bool> Stars() {
        std::vector<bool> earned;
        for (const char* star : {"Menu/Stars/Star1", "Menu/Stars/Star2", "Menu/Stars/Star3"})
            earned.push_back(Finish().Find(star)->GetComponent<Image>()->sprite.assetName ==
                             "star_full");
        return earned;
    }
    int StageScore() { return prefs.GetInt("Stage0Score"); }
    PopupManager& popups() { return *GameManager::gm->popup; }
    // The open popup of that kind, if any.
    GameObject* Opened(const std::string& kind) {
        // The bracket after the kind keeps a name that merely begins with the same letters from
        // matching; empty entries are skipped.
        for (const auto& p : popups().popupList)
            if (p && p->name.starts_with(kind + "(")) return p.get();
        return nullptr;
    }
    bool Requested(const std::string& kind) { return Opened(kind) != nullptr; }

    int saves = 0;
};

TEST_F(LevelEndTest, FewerTriesPayABonusAndEarnStarsOneByOne) {
    struct Case {
        int tries;
        int bonus;
        std::vector<bool> stars;
    };
    // The bonus is 1000 for each try below star1Threshold and not less than 0: with 5 set below, 2
    // tries give (5 - 2) * 1000 = 3000 and 6 give 0. A star is earned when the tries are at or
    // under its threshold, so 4 tries pass 5 but not 3 or 2.
    const Case cases[] = {{2, 3000, {true, true, true}},
                          {4, 1000, {true, false, false}},
                          {5, 0, {true, false, false}},
                          {6, 0, {false, false, false}}};
    Boot();
    LevelInfo& stored = *levels().StoredLevel(3);
    stored.star1Threshold = 5;
    stored.star2Threshold = 3;
    stored.star3Threshold = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tries);
        End("Level_3", c.tries, 100);
        EXPECT_EQ(lm().score, 100 + c.bonus);
        EXPECT_EQ(TextOf("Menu/Score/ScoreText"), std::to_string(100 + c.bonus));
        EXPECT_EQ(Stars(), c.stars);
        const auto& shown = lm().scoreUI->children();
        // The bonus appears as a single indicator, and a bonus of 0 shows none.
        ASSERT_EQ(shown.size(), c.bonus > 0 ? 1u : 0u);
        if (c.bonus > 0) {
            const Text& label = *shown[0]->Child(0)->GetComponent<Text>();
            EXPECT_EQ(label.text, "+" + std::to_string(c.bonus));
            EXPECT_EQ(label.color, Color::Rgba255(45, 170, 250, 255));
        }
    }
}

TEST_F(LevelEndTest, AFirstWinIsARecordAndReplaysImproveOnlyTheBest) {
    Boot();
    GameManager::gm->coins = 42;
    GameManager::gm->superCoins = 3;
    End("Level_3", 10, 4000);
    EXPECT_TRUE(lm().record);
    EXPECT_TRUE(lm().finish->activeSelf());
    EXPECT_TRUE(lm().gameplayAnim->GetBool("GameOver"));
    EXPECT_TRUE(Shown("Menu/Score/NewBest"));
    EXPECT_FALSE(Shown("Menu/Score/HighScoreText"));
    EXPECT_EQ(TextOf("NavBar/Coins/CoinsText"), "42");
    EXPECT_EQ(TextOf("NavBar/SuperCoins/SuperCoinsText"), "3");
    EXPECT_EQ(StageScore(), 4000);
    EXPECT_EQ(saves, 1);
    ASSERT_TRUE(SavedLevels());
    // The saved list counts from 0, so Level_3 is entry 2. The record holds the tries, the best
    // score, completion and a flag for each of the level's three coins.
    EXPECT_EQ((*SavedLevels())[2],
              (LevelSaveRecord{10, 4000, true, std::vector<bool>{false, false, false}}));

    End("Level_3", 10, 3500);
    EXPECT_FALSE(lm().record);
    EXPECT_FALSE(Shown("Menu/Score/NewBest"));
    EXPECT_TRUE(Shown("Menu/Score/HighScoreText"));
    EXPECT_EQ(TextOf("Menu/Score/HighScoreText"), "4000");
    EXPECT_EQ(StageScore(), 4000);
    // 3500 is below the best and 10 tries are no fewer than before, so there is nothing to write.
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(t.LogContains("Leaderboard"));

    End("Level_3", 10, 4000);  // a tie with the best is no new best
    EXPECT_FALSE(lm().record);
    EXPECT_FALSE(Shown("Menu/Score/NewBest"));
    EXPECT_EQ(StageScore(), 4000);
    EXPECT_EQ(saves, 0);

    End("Level_3", 10, 5000);
    EXPECT_TRUE(lm().record);
    EXPECT_EQ(StageScore(), 5000);  // grew by the improvement only
    EXPECT_EQ((*SavedLevels())[2].levelHighScore, 5000);
    EXPECT_TRUE((*SavedLevels())[2].completed);
}

TEST_F(LevelEndTest, FewestTriesReachTheFileWhenTheyChange) {
    struct Case {
        int tries;
        int score;
        int kept;
        int saves;
    };
    // The first end records its tries; later only fewer ones count, even below the best.
    const Case cases[] = {{5, 4000, 5, 1}, {3, 1000, 3, 1}, {7, 500, 3, 0}, {7, 4500, 3, 1}};
    // There is no Boot between the cases: each builds on what the one before stored. 3 tries at
    // 1000 save for the tries, 7 at 500 change nothing, and 7 at 4500 save for the score while the
    // fewest tries stay at 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tries);
        End("Level_4", c.tries, c.score);
        EXPECT_EQ(levels().StoredLevel(4)->levelMinTries, c.kept);
        EXPECT_EQ((*SavedLevels())[3].levelMinTries, c.kept);
        EXPECT_EQ(saves, c.saves);
    }
}

TEST_F(LevelEndTest, ABossLevelLostWithARecordIsCompletedByALaterLowerWin) {
    Boot();
    // Level 31 has to be open for Continue to show after the later win.
    levels().lastLevel = 40;
    End("Level_30", 3, 5000, /*bossKilled=*/false);
    // A lost boss level still stores its score as a record; what it withholds is completion and
    // the way on.
    EXPECT_TRUE(lm().record);
    EXPECT_FALSE(Shown("Menu/Bottom/Continue"));
    EXPECT_EQ((*SavedLevels())[29].levelHighScore, 5000);
    EXPECT_FALSE((*SavedLevels())[29].completed);

    End("Level_30", 3, 100);
    EXPECT_FALSE(lm().record);
    EXPECT_EQ(TextOf("Menu/Score/HighScoreText"), "5000");
    // Completion is stored even though this score misses the best, and the 5000 is kept.
    EXPECT_TRUE((*SavedLevels())[29].completed);
    EXPECT_EQ((*SavedLevels())[29].levelHighScore, 5000);
    EXPECT_TRUE(Shown("Menu/Bottom/Continue"));  // on to level 31
}

TEST_F(LevelEndTest, NextIsOfferedOnlyForAnOpenLevelInTheBuild) {
    struct Case {
        const char* level;
        int lastLevel;
        bool bossKilled;
        bool next;
    };
    const Case cases[] = {
        {"Level_3", 30, true, true},     // Level_4 is there
        {"Level_1", 30, true, false},    // the build has no Level_2
        {"Level_4", 4, true, false},     // Level_5 is beyond the last open level
        {"Level_30", 40, false, false},  // the boss won
        {"Level_30", 30, true, false},   // the last level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Boot();
        levels().lastLevel = c.lastLevel;
        End(c.level, 2, 100, c.bossKilled);
        EXPECT_EQ(Shown("Menu/Bottom/Continue"), c.next);
        // NextLevelPlayable depends on the next level being open and in the build, not on the
        // boss, so the lost Level_30 with 40 open is playable while its button stays hidden.
        EXPECT_EQ(lm().NextLevelPlayable(), c.next || !c.bossKilled);
    }
}

TEST_F(LevelEndTest, AfterTheLastLevelAClosingMessageComesThreeSecondsLater) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        End("Level_30", 3, 100, won);
        // At 60 frames a second, 170 frames are 2.83 seconds and 185 are 3.08, which brackets the
        // three seconds.
        t.Frames(170);
        EXPECT_FALSE(Requested("info"));
        t.Frames(15);
        GameObject* message = Opened("info");
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->Find("Placeholder/Description")->GetComponent<Text>()->text,
                  "Thanks for playing!<br><br>More levels coming soon...");
        // The closing message comes after a lost boss too, and the rating popup does not come with
        // it.
        EXPECT_FALSE(Requested("rate"));
    }
}

TEST_F(LevelEndTest, TheRatePromptWaitsOutItsCooldownOnWinningDraws) {
    Boot();
    prefs.SetInt("RateCooldown", 5);
    std::vector<int> cooldowns = {5};
    // Draws are down to chance, so the loop leaves room for 200 of them (the odd attempts below
    // 400) and stops at the first prompt. The condition looks before the next End closes the open
    // popups.
    for (int attempt = 1; attempt < 400 && !Requested("rate"); ++attempt) {
        // Every other end beats the best; the others never draw.
        const bool beats = attempt % 2 == 1;
        const int before = prefs.GetInt("RateCooldown");
        End("Level_8", 10, beats ? attempt * 100 : 0);
        t.Frames(1);
        const int now = prefs.GetInt("RateCooldown");
        if (!beats) {
            EXPECT_EQ(now, before) << attempt;
        }
        // Noting each new value once lays the steps bare: a jump by two or a restart of the
        // cooldown would break the list expected below.
        if (now != cooldowns.back()) cooldowns.push_back(now);
    }
    EXPECT_TRUE(Requested("rate"));
    EXPECT_THAT(cooldowns, ElementsAre(5, 4, 3, 2, 1, 0));
}

TEST_F(LevelEndTest, NoRatePromptBeforeLevelSixNorOnceRated) {
    for (const char* level : {"Level_5", "Level_8"}) {
        SCOPED_TRACE(level);
        Boot();
        prefs.SetInt("Rated", std::string(level) == "Level_8" ? 1 : 0);
        bool asked = false;
        // The attempts score 100, 200, 300 and so on, so each beats the one before and would be up
        // for a draw; Level_5 is held back by its number, Level_8 by having been rated.
        for (int attempt = 1; attempt <= 40; ++attempt) {
            End(level, 10, attempt * 100);
            t.Frames(1);
            // Kept in a flag because the next End closes a popup left open.
            asked = asked || Requested("rate");
        }
        EXPECT_FALSE(asked);
    }
}

TEST_F(LevelEndTest, ASecondGameOverChangesNothing) {
    End("Level_3", 1, 100);
    const int score = lm().score;
    // The extra 700 would show up in the score text and the stage total if the end were worked
    // through again.
    lm().score += 700;
    lm().GameOver();
    EXPECT_EQ(lm().score, score + 700);
    EXPECT_EQ(TextOf("Menu/Score/ScoreText"), std::to_string(score));
    EXPECT_EQ(StageScore(), score);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(lm().scoreUI->ChildCount(), 1u);  // one bonus indicator
}

TEST_F(LevelEndTest, ASignedInRecordIsReportedToTheStagesLeaderboard) {
    struct Case {
        bool signedIn;
        int score;
        bool reported;
    };
    // A report needs both a signed-in player and a record. The bests outlive Boot, so the 1000 of
    // the last case is below an earlier score and is not reported.
    const Case cases[] = {{true, 4000, true}, {false, 5000, false}, {true, 1000, false}};
    ServiceDoubles services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        Boot();
        GameManager::gm->googleConnected = c.signedIn;
        services.games.reports.clear();
        End("Level_3", 10, c.score);
        t.Frames(1);
        EXPECT_EQ(services.games.reports.size(), c.reported ? 1u : 0u);
        EXPECT_EQ(t.LogContains("Leaderboard update: True"), c.reported);
    }
}

TEST_F(LevelEndTest, ShareShowsTheScoreScreenThenHandsTheScoreToTheShareSheet) {
    ServiceDoubles services;
    End("Level_3", 10, 2100);
    // The coroutine runs up to its first wait within this call, so the results are already hidden
    // before a frame passes.
    lm().StartCoroutine(lm().Share());
    EXPECT_FALSE(lm().finish->activeSelf());
    EXPECT_FALSE(lm().gameplay->activeSelf());
    EXPECT_FALSE(lm().gameplayAnim->GetBool("GameOver"));
    t.Frames(1);
    EXPECT_TRUE(lm().screenshot->activeSelf());
    EXPECT_EQ(lm().screenshot->Find("Score/ScoreText")->GetComponent<Text>()->text, "2100");
    // 62 frames are just over a second; by then the score has been handed over with the screenshot
    // screen still up, and another such stretch brings the results back.
    t.Frames(62);
    ASSERT_EQ(services.share.shared.size(), 1u);
    EXPECT_EQ(services.share.shared[0].text,
              "WOW! I just scored 2100 in Vornhold! Can you beat me? https://vornhold.example/");
    EXPECT_TRUE(lm().screenshot->activeSelf());
    t.Frames(62);
    EXPECT_FALSE(lm().screenshot->activeSelf());
    EXPECT_TRUE(lm().finish->activeSelf());
    EXPECT_FALSE(lm().gameplay->activeSelf());
}

}  // namespace
}  // namespace vh::test
