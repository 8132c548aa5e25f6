/*
 * Builds the level selection screen inside a booted game and checks which buttons are open, how
 * many stars they show and what a press does. Tests write results straight into the stored levels
 * and then call Spawn; the button helpers look under the latest spawned parent, so they need a
 * Spawn first. The outcome of a press is read from the log and from
 * SceneLoadingManager::newSceneName, both emptied by Press just before the click.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/music_manager.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/progress/level_button_motion.hpp"
#include "tests/game/gameplay/gameplay_fixture.hpp"

namespace vh::test {
namespace {

// The fixture build has levels 1, 3, 4, 5, 8, 9, 30 and 31; its data set two stages of 30.
class LevelSelectionTest : public GameplayTest {
  protected:
    LevelSelectionTest() {
        Boot();
        SceneLoadingManager::newSceneName->clear();
    }

    void Complete(int level, int minTries) {
        levels().StoredLevel(level)->completed = true;
        levels().StoredLevel(level)->levelMinTries = minTries;
    }
    // Tests call this again after changing results. References taken from Button before that
    // belong to the destroyed screen and must be looked up again.
    void Spawn() {
        if (parent) t.world.Destroy(parent);
        t.Frames(1);
        parent = t.world.CreateObject("LevelSelection");
        levels().stageParent = parent;
        levels().SpawnLevels();
    }
    // Level 30 gives (30 - 1) / 30 + 1 = 1 and level 31 gives 2, hence the path
    // Stage2/Levels/Level31. n must be a level of the spawned stages, since the result of Find is
    // dereferenced.
    GameObject& Button(int n) {
        const int stage = (n - 1) / 30 + 1;
        return *parent->Find("Stage" + std::to_string(stage) + "/Levels/Level" + std::to_string(n));
    }
    // Also checks that exactly one of the two icons is active, so each call asserts the button's
    // state as well as reading it.
    bool Open(int n) {
        const bool info = Button(n).Find("Info")->activeSelf();
        EXPECT_NE(info, Button(n).Find("LockedIcon")->activeSelf()) << n;
        return info;
    }
    int Stars(int n) {
        int earned = 0;
        for (const char* star : {"Info/Star1", "Info/Star2", "Info/Star3"})
            earned += Button(n).Find(star)->GetComponent<Image>()->sprite.assetName == "star_full";
        return earned;
    }
    void Press(int n) {
        // With no effects table, every effect asked for is named in the log.
        GameManager::gm->sound->allSfx.clear();
        Log::Clear();
        SceneLoadingManager::newSceneName->clear();
        Button(n).GetComponent<vh::Button>()->Click();
    }

    GameObject* parent = nullptr;
};

TEST_F(LevelSelectionTest, WithNoResultsOnlyTheFirstLevelIsOpen) {
    Spawn();
    EXPECT_EQ(parent->ChildCount(), 2u);
    EXPECT_EQ(parent->Find("Stage2/Title/TitleText")->GetComponent<Text>()->text, "Stage 2");
    EXPECT_EQ(Button(1).Find("Info/Number")->GetComponent<Text>()->text, "1");
    EXPECT_EQ(Stars(1), 0);
    for (int n : {1, 3, 30, 31, 60}) EXPECT_EQ(Open(n), n == 1) << n;
    EXPECT_EQ(levels().stages[1].stageNr, 2);
    EXPECT_EQ(levels().stages[1].levels[0].levelNr, 31);
}

// Each threshold that is not below the try count earns a star: 2 tries meet 3 and 2 but not 1, so
// two stars; 0 meets all three and 4 none. Without completion even 1 try earns nothing.
TEST_F(LevelSelectionTest, StarsCountTheFewestTriesOfCompletedLevels) {
    // Thresholds 3, 2, 1 for every fixture level.
    struct Case {
        bool completed;
        int minTries;
        int stars;
    };
    const Case cases[] = {{true, 1, 3}, {true, 2, 2}, {true, 3, 1},
                          {true, 4, 0}, {true, 0, 3},  // opened by a code, never played
                          {false, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minTries);
        levels().StoredLevel(3)->completed = c.completed;
        levels().StoredLevel(3)->levelMinTries = c.minTries;
        // Winning level 2 keeps level 3 open in every case, even where level 3 itself is not
        // completed; level 4 then depends on level 3.
        Complete(2, 1);
        Spawn();
        EXPECT_TRUE(Open(3));
        EXPECT_EQ(Stars(3), c.stars);
        EXPECT_EQ(Open(4), c.completed);
    }
}

TEST_F(LevelSelectionTest, AnOpenLevelMissingFromTheBuildIsShownLockedUnlessWon) {
    Complete(1, 1);
    Spawn();
    EXPECT_FALSE(Open(2));
    EXPECT_TRUE(t.LogContains("level 2 is open but Level_2 is not in this build"));
    Press(2);
    EXPECT_TRUE(t.LogContains("Sound not found: UISFX"));
    EXPECT_EQ(*SceneLoadingManager::newSceneName, "");

    // Won in a build that had it: the stars stay, and a press says why nothing loads.
    Complete(2, 2);
    Spawn();
    EXPECT_TRUE(Open(2));
    EXPECT_EQ(Stars(2), 2);
    Press(2);
    EXPECT_TRUE(t.LogContains("no scene Level_2 in the build"));
    EXPECT_EQ(*SceneLoadingManager::newSceneName, "");
}

// Winning level 30 opens level 31 only when lastLevel reaches it. Level 32 stays locked in both
// rounds, as level 31 is not completed.
TEST_F(LevelSelectionTest, TheSecondStageOpensOnlyWithinTheLastOpenLevel) {
    Complete(30, 2);
    for (int lastLevel : {30, 31}) {
        levels().lastLevel = lastLevel;
        Spawn();
        EXPECT_EQ(Open(31), lastLevel >= 31) << lastLevel;
        EXPECT_FALSE(Open(32));
    }
}

TEST_F(LevelSelectionTest, AnOpenLevelPlaysTheClickSwitchesTheMusicAndLoads) {
    auto* music = GameManager::gm->gameObject().AddComponent<MusicManager>();
    music->allSongsArrays = {{{}, "Stage1"}, {{}, "Stage2"}};
    GameManager::gm->music = music;
    Complete(30, 2);
    levels().lastLevel = 31;
    Spawn();
    Press(31);
    EXPECT_TRUE(t.LogContains("Sound not found: UISFX"));
    EXPECT_EQ(music->currentArrayName, "Stage2");
    EXPECT_EQ(prefs.GetString("Music"), "Stage2");
    EXPECT_EQ(*SceneLoadingManager::newSceneName, "Level_31");

    Press(32);  // locked
    EXPECT_TRUE(t.LogContains("Sound not found: UISFX"));
    EXPECT_EQ(*SceneLoadingManager::newSceneName, "");

    // Asked for a level the build lacks, the music still follows.
    levels().OpenLevel(6);
    // Level 6 is in the first stage, so the music turns back from Stage2. OpenLevel is called
    // without a button here, so the empty scene name below is still the one cleared by Press(32).
    EXPECT_EQ(music->currentArrayName, "Stage1");
    EXPECT_TRUE(t.LogContains("no scene Level_6 in the build"));
    EXPECT_EQ(*SceneLoadingManager::newSceneName, "");
}

// A locked level shows its number; pressed, it shakes with the click and comes back to
// rest exactly. The next level to play breathes; the others stand still.
TEST_F(LevelSelectionTest, ALockedLevelShakesWhenPressedAndTheNextLevelPulses) {
    Complete(1, 2);
    Complete(2, 1);  // not in the build, but won: shown open
    Spawn();
    ASSERT_FALSE(Open(4));
    EXPECT_EQ(Button(4).Find("LockedIcon/Number")->GetComponent<Text>()->text, "4");
    auto pulsing = [&](int n) { return Button(n).GetComponent<LevelButtonMotion>()->pulsing; };
    EXPECT_TRUE(pulsing(3));
    for (int n : {1, 2, 4}) EXPECT_FALSE(pulsing(n)) << n;
    t.Frames(30);
    EXPECT_GT(Button(3).transform.localScale.x, 1.01f);
    EXPECT_EQ(Button(1).transform.localScale.x, 1);

    RectTransform* icon = Button(4).Find("LockedIcon")->GetComponent<RectTransform>();
    Press(4);
    EXPECT_TRUE(t.LogContains("Sound not found: UISFX"));
    t.Frames(3);
    // Sampled early in the shake, on either side of rest. After 60 more frames the position must
    // be exactly 0, so a leftover fraction of the swing would fail.
    EXPECT_GT(std::abs(icon->anchoredPosition.x), 2);
    t.Frames(60);
    EXPECT_EQ(icon->anchoredPosition.x, 0);
    Press(3);  // an open level does not shake
    EXPECT_FALSE(Button(3).GetComponent<LevelButtonMotion>()->Shaking());
}

}  // namespace
}  // namespace vh::test
