/*
 * Fills the preferences, balances and save files with progress, confirms the reset popup, and runs
 * frames until the main menu is back. What must be wiped, what must survive and what must be
 * rebuilt are then checked together. The game manager is replaced on the way, so gm() before and
 * after the click gives two different objects, and anything needed from the old one is captured
 * first.
 */
#include "game/menus/progress_reset.hpp"

#include <filesystem>
#include <fstream>

#include "engine/platform/data_folder.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "game/audio/music_manager.hpp"
#include "game/core/balances.hpp"
#include "game/progress/items_manager.hpp"
#include "tests/game/menus/popup_fixture.hpp"

namespace vh::test {
namespace {

using ProgressResetTest = PopupTest;

TEST_F(ProgressResetTest, ClearsTheProgressKeepsTheSettingsAndStartsTheShellAgain) {
    const std::vector<std::pair<const char*, int>> kept = {
        {"MusicMuted", 1},      {"SoundMuted", 1},      {"Rated", 1},
        {"RateCooldown", 3},    {"FirstLaunch", 1},     {"FirstGoogleAutoLogin", 1},
        {"GoogleAutoLogin", 0}, {"achievement_1up", 1}, {"achievement_welcome", 1}};
    for (auto [key, value] : kept) prefs.SetInt(key, value);
    prefs.SetString("Language", "German");
    prefs.SetInt("Stage0Score", 900);
    prefs.SetString("spearTip", "1_fork");
    prefs.SetString("Music", "Stage2");
    prefs.SetString("LastOpened", "638000000000000000");
    prefs.SetInt("DaysInRow", 4);
    // Starting from zero makes Earn leave exactly 500 coins and 7 super coins.
    gm().coins = gm().superCoins = 0;
    Balances::Earn({500, 7});
    // The reference turns false once its object is destroyed, which later shows that the old
    // manager is really gone.
    Ref<GameManager> before(&gm());
    gm().music->ChangeMusicArray("Stage2");  // a fade of the old player is under way
    // The handle is copied out because the music manager holding it does not outlive the reset.
    const CoHandle oldFade = gm().music->changeMusicCo;
    ASSERT_TRUE(t.world.coroutines.IsRunning(oldFade));

    const auto folder = TempFolder("reset");
    // The root must move before anything is bought, so that the files written and deleted here are
    // those of the temporary folder.
    DataFolder::SetRoot(folder);
    gm().im->BuyItem("1_fork");  // writes ItemsData.os
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the reset looks for it.
    std::ofstream(folder / "LevelsData.os") << "results";

    popups().Popup("confirm", "reset", true);
    GameObject* wipe = popups().mostRecentPopup->Find("Placeholder/Action1");
    ASSERT_NE(wipe, nullptr);
    EXPECT_EQ(wipe->GetComponent<Image>()->sprite.assetName, "button_red");  // it cannot be undone
    Click("confirm(0)", "Placeholder/Action1");                              // "Reset"
    EXPECT_FALSE(std::filesystem::exists(folder / "LevelsData.os"));
    EXPECT_FALSE(std::filesystem::exists(folder / "ItemsData.os"));
    // Waits at most 900 frames. Both conditions are needed, since the menu can be the active scene
    // while the change is still under way; the active scene can also be null in between.
    for (int i = 0; i < 900; ++i) {
        t.Frames(1);
        Scene* active = t.world.scenes().GetActiveScene();
        if (active && active->name() == "MainMenu" && !SceneLoadingManager::changingScene) break;
    }

    ASSERT_EQ(t.world.scenes().GetActiveScene()->name(), "MainMenu");
    EXPECT_FALSE(before);
    // Loading the launch scene again must not leave a second manager beside the new one.
    EXPECT_EQ(t.world.FindAllWithTag("GameManager").size(), 1u);
    EXPECT_FALSE(t.world.coroutines.IsRunning(oldFade));
    EXPECT_EQ(gm().coins, 0);
    EXPECT_EQ(gm().superCoins, 0);
    EXPECT_EQ(prefs.GetInt("Coins"), 0);
    EXPECT_EQ(prefs.GetInt("SuperCoins"), 0);
    EXPECT_EQ(prefs.GetInt("Stage0Score"), 0);
    EXPECT_EQ(prefs.GetString("spearTip"), "1_default");
    EXPECT_EQ(prefs.GetString("spearHandle"), "2_default");
    EXPECT_EQ(prefs.GetString("spearEnd"), "3_default");
    EXPECT_EQ(prefs.GetString("Music"), "Stage1");
    // The launch starts stage 1's playlist; the main menu then plays its own song.
    EXPECT_EQ(gm().music->currentArrayName, "Menu");
    // The streak starts again, with the popup of day 1: this is not the first run.
    EXPECT_EQ(prefs.GetInt("DaysInRow"), 1);
    EXPECT_EQ(List(), std::vector<std::string>{"daily(0)"});
    for (auto [key, value] : kept) EXPECT_EQ(prefs.GetInt(key), value) << key;
    EXPECT_EQ(prefs.GetString("Language"), "German");
    // An unknown name gives index 0, so this check relies on 1_fork being in the catalogue.
    EXPECT_FALSE(gm().im->itemsBought[size_t(gm().im->GetIndexByName("1_fork"))].bought);
}

}  // namespace
}  // namespace vh::test
