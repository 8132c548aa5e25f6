/*
 * Calls the level UI's handlers both directly and by registered name, then reads their effects
 * from the requested scene name, the captured log, the pause state and the icon sprites. The
 * fixture opens a level and puts a LevelUI under it before each of its tests, clearing the scene
 * name and the log last so that assertions see only what the test caused. The score indicator is
 * checked first as bare clamping arithmetic and then through stepped frames. The final test loads
 * the shipped interface prefab and compares its object paths and button handlers with fixed lists.
 */
#include "game/level/level_ui.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/serial/scene_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_actions.hpp"
#include "game/audio/music_manager.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/level/score_indicator.hpp"
#include "tests/game/camera/presentation_fixture.hpp"

namespace vh::test {
namespace {

class LevelUITest : public PresentationTest {
  protected:
    // The level has to be open before the UI object is created, because that object is parented to
    // it. The scene name is static and outlives a test, so it is emptied here along with whatever
    // opening the level logged.
    void SetUp() override {
        OpenLevel();
        ui = t.world.CreateObject("UI", &level()->gameObject())->AddComponent<LevelUI>();
        SceneLoadingManager::newSceneName->clear();
        Log::Clear();
    }
    // A request for the UI sound shows up as a failed lookup in the log, and that line is the
    // evidence that a handler asked for it. The line stays until Log::Clear, so a second check
    // needs a clear in between.
    bool UiSoundPlayed() { return t.LogContains("Sound not found: UISFX"); }
    LevelUI* ui = nullptr;
};

TEST_F(LevelUITest, ContinueLoadsTheNextLevelWhenTheBuildHasIt) {
    // An empty name means that no scene may be requested. Level 2 asks for Level_3, which exists;
    // level 3 would need Level_4, so the name stays empty and the refusal must be logged instead.
    const struct {
        int level;
        std::string loads;
    } cases[] = {{2, "Level_3"}, {3, ""}};  // the fixture build has no Level_4
    for (const auto& c : cases) {
        // Without these two clears the second case would still see "Level_3" and the sound line
        // left by the first.
        SceneLoadingManager::newSceneName->clear();
        Log::Clear();
        level()->levelNumber = c.level;
        ui->Continue();
        EXPECT_EQ(*SceneLoadingManager::newSceneName, c.loads) << c.level;
        EXPECT_EQ(t.LogContains("Continue: Level_4 is locked or not in this build"),
                  c.loads.empty());
        EXPECT_TRUE(UiSoundPlayed());
    }
}

TEST_F(LevelUITest, RestartAndMainMenuGoThroughTheLoader) {
    // Restart is expected to request whichever scene is active, so the test sets one before
    // calling it.
    t.world.scenes().SetActiveScene("Level_2");
    ui->Restart();
    EXPECT_EQ(*SceneLoadingManager::newSceneName, "Level_2");
    ui->MainMenu();
    EXPECT_EQ(*SceneLoadingManager::newSceneName, "MainMenu");
}

TEST_F(LevelUITest, MuteTogglesRedrawThePauseScreenIcons) {
    // The music manager is added and wired to the game manager by hand, while the sound manager is
    // expected to be there already. Distinct asset names for the four icons let the assertions
    // tell which one was drawn.
    auto* music = gm().gameObject().AddComponent<MusicManager>();
    music->musicIconEnabled.assetName = "icon_music_on";
    music->musicIconDisabled.assetName = "icon_music_off";
    gm().music = music;
    SoundManager* sound = gm().sound;
    ASSERT_NE(sound, nullptr);
    sound->soundIconEnabled.assetName = "icon_sound_on";
    sound->soundIconDisabled.assetName = "icon_sound_off";
    ui->musicIcon = t.world.CreateObject("MusicIcon", &ui->gameObject())->AddComponent<Image>();
    ui->soundIcon = t.world.CreateObject("SoundIcon", &ui->gameObject())->AddComponent<Image>();
    // This frame draws the icons before any toggle, so the next line checks the initial unmuted
    // state. The toggles afterwards must redraw at once, since no frame is stepped between them
    // and their assertions.
    t.Frames(1);
    EXPECT_EQ(ui->musicIcon->sprite.assetName, "icon_music_on");
    ui->ToggleMusicMute();
    ui->ToggleSoundMute();
    EXPECT_EQ(ui->musicIcon->sprite.assetName, "icon_music_off");
    EXPECT_EQ(ui->soundIcon->sprite.assetName, "icon_sound_off");
    ui->ToggleMusicMute();
    EXPECT_EQ(ui->musicIcon->sprite.assetName, "icon_music_on");
}

TEST_F(LevelUITest, PauseAndResumeShowAndHideThePauseScreen) {
    ui->Pause();
    EXPECT_TRUE(gm().paused);
    EXPECT_EQ(t.world.time.timeScale, 0);
    EXPECT_TRUE(level()->pause->activeSelf());
    ui->Resume();
    EXPECT_FALSE(gm().paused);
    EXPECT_EQ(t.world.time.timeScale, 1);
    EXPECT_FALSE(level()->pause->activeSelf());
}

TEST_F(LevelUITest, OpensOnlyWebAddresses) {
    ui->OpenLink("https://vornhold.example/");
    EXPECT_TRUE(t.LogContains("Opening https://vornhold.example/"));
    // The log still holds the line for the first link, so the negative check looks for "Opening
    // file:" and not for "Opening" alone.
    ui->OpenLink("file:///etc/passwd");
    EXPECT_FALSE(t.LogContains("Opening file:"));
    EXPECT_TRUE(t.LogContains("is not a web address"));
}

TEST_F(LevelUITest, ShareScorePlaysNoUiSound) {
    // ShareScore has to come first: once OpenLeaderboard has logged the UI sound, its absence
    // could no longer be shown.
    ui->ShareScore();
    EXPECT_FALSE(UiSoundPlayed());
    ui->OpenLeaderboard();
    EXPECT_TRUE(UiSoundPlayed());
}

TEST_F(LevelUITest, SceneButtonsReachTheHandlersByName) {
    EXPECT_TRUE(UiActions::Invoke("LevelUI.Pause", &ui->gameObject(), ""));
    EXPECT_TRUE(gm().paused);
    // The last argument travels on to the handler, which is why "Coin" comes back as the name of
    // the sound looked up.
    EXPECT_TRUE(UiActions::Invoke("LevelUI.PlaySfx", &ui->gameObject(), "Coin"));
    EXPECT_TRUE(t.LogContains("Sound not found: Coin"));
}

// The marker's position is limited on each axis to the camera centre plus or minus the half size
// less a margin. Here x stays within 10 ± (8 - 2.1), or 4.1 to 15.9, and y within 2 ± (5 - 1), or
// -2 to 6, so (100, 2) becomes (15.9, 2).
TEST(ScoreIndicatorPlacement, HeldInsideTheView) {
    const Vec2 camera{10, 2};
    const Vec2 half{8, 5};
    const struct {
        Vec2 at, shown;
    } cases[] = {
        {{100, 2}, {10 + 8 - 2.1f, 2}},     // far right: 2.1 inside the right edge
        {{10, 50}, {10, 2 + 5 - 1}},        // far above: 1 below the top edge
        {{-50, -50}, {10 - 8 + 2.1f, -2}},  // bottom-left corner
        {{12, 3}, {12, 3}},                 // inside: unchanged
    };
    for (const auto& c : cases) {
        Vec2 shown = ScoreIndicator::HeldInView(c.at, camera, half);
        EXPECT_FLOAT_EQ(shown.x, c.shown.x);
        EXPECT_FLOAT_EQ(shown.y, c.shown.y);
    }
}

TEST_F(LevelUITest, IndicatorFollowsItsMarkerOnScreenAndStaysWhenItIsGone) {
    GameObject* marker = t.world.CreateObject("Marker");
    // At x = 1000 the marker is far beyond the right edge, so the expected x is the clamped edge
    // and not the marker itself. The indicator's own position is in screen coordinates, hence the
    // WorldToScreen conversion of the expected point.
    marker->transform.SetPosition(Vec3{1000, 0, 0});
    GameObject* shown = t.world.CreateObject("Indicator", level()->scoreUI.get());
    shown->AddComponent<ScoreIndicator>()->target = marker;
    t.Frames(1);
    const Vec2 cam = cameraPos();
    const Vec3 wanted =
        camera().WorldToScreen(Vec3{cam.x + movement().cameraBounds.x - 2.1f, 0, 0});
    EXPECT_NEAR(shown->transform.Position().x, wanted.x, 0.01f);
    EXPECT_NEAR(shown->transform.Position().y, wanted.y, 0.01f);

    // A wider screen: the view's new half width holds it.
    t.world.input.screenWidth = 2340;
    t.world.input.screenHeight = 1080;
    t.Frames(1);
    const Vec3 wider =
        camera().WorldToScreen(Vec3{cameraPos().x + movement().cameraBounds.x - 2.1f, 0, 0});
    EXPECT_NEAR(shown->transform.Position().x, wider.x, 0.01f);

    t.world.Destroy(marker);
    // One frame passes after the marker is destroyed before the resting position is recorded; the
    // next 30 must leave it exactly there.
    t.Frames(1);
    const Vec3 last = shown->transform.Position();
    t.Frames(30);
    EXPECT_EQ(shown->transform.Position(), last);
}

// The shipped interface carries every object the level looks up, and each of its buttons
// calls a handler that exists.
TEST(LevelInterfacePrefab, HasTheScreensTheLevelNeeds) {
    TestWorld t(VORNHOLD_ASSETS_DIR);
    GameObject* ui = Instantiate(t.library.PrefabByName("GameplayUI"));
    ASSERT_NE(ui, nullptr);
    const char* texts[] = {
        "Gameplay/Tries/TriesText",
        "Gameplay/Score/ScoreText",
        "Gameplay/BossLevel/TriesLeft/TriesText",
        "Finish/NavBar/Coins/CoinsText",
        "Finish/NavBar/SuperCoins/SuperCoinsText",
        "Finish/Menu/Score/ScoreText",
        "Finish/Menu/Score/HighScoreText",
        "Screenshot/Score/ScoreText",
    };
    for (const char* path : texts) {
        GameObject* label = ui->Find(path);
        EXPECT_TRUE(label && label->GetComponent<Text>()) << path;
    }
    const char* images[] = {"Finish/Menu/Stars/Star1", "Finish/Menu/Stars/Star2",
                            "Finish/Menu/Stars/Star3"};
    for (const char* path : images) {
        GameObject* star = ui->Find(path);
        EXPECT_TRUE(star && star->GetComponent<Image>()) << path;
    }
    for (const char* path : {"Finish/Menu/Score/NewBest", "Finish/Menu/Bottom/Continue"})
        EXPECT_NE(ui->Find(path), nullptr) << path;

    std::vector<Button*> buttons;
    ui->GetComponentsInChildren(buttons, true);
    std::set<std::string> methods;
    for (Button* button : buttons) {
        // This stops at a button with no handler, while the checks inside the loop carry on so
        // that one run reports every bad handler.
        ASSERT_FALSE(button->onClick.empty()) << button->gameObject().Path();
        for (const ButtonHandler& h : button->onClick) {
            EXPECT_TRUE(UiActions::Has(h.method)) << h.method;
            // The target must be the root of this very instance, so references inside the prefab
            // have to lead to the copy after Instantiate.
            EXPECT_EQ(h.target.get(), ui) << button->gameObject().Path();
            methods.insert(h.method);
        }
    }
    const std::set<std::string> wanted = {
        "LevelUI.Pause",    "LevelUI.Resume",          "LevelUI.Restart",
        "LevelUI.MainMenu", "LevelUI.ToggleMusicMute", "LevelUI.ToggleSoundMute",
        "LevelUI.Continue", "LevelUI.ShareScore",      "LevelUI.OpenLeaderboard",
        "LevelUI.BuyCoins", "LevelUI.BuySuperCoins",   "LevelUI.Options"};
    // Comparing sets works in both directions: a wanted handler without a button fails, and so
    // does a button calling a handler outside the list. Two buttons may share a handler, as
    // repeats collapse.
    EXPECT_EQ(methods, wanted);
}

}  // namespace
}  // namespace vh::test
