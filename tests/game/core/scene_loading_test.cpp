#include "game/core/scene_loading_manager.hpp"
#include "tests/game/core/shell_fixture.hpp"

namespace vh::test {
namespace {

using SceneLoadingTest = ShellTest;

// The launch sequence through the loader, frame by frame: what is loaded and the flags.
TEST_F(SceneLoadingTest, LaunchReachesTheMenuThroughTheLoadingHandshake) {
    Open("LaunchScene");
    std::vector<std::string> steps;
    auto note = [&](const std::string& step) {
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    };
    for (int frame = 0; frame < 400; ++frame) {
        t.Frames(1);
        std::string scenes;
        for (const auto& n : SceneNames()) scenes += n + " ";
        std::string active = t.world.scenes().GetActiveScene()->name();
        note(scenes + "| active " + active + " | loading " +
             std::to_string(SceneLoadingManager::loading) + " loaded " +
             std::to_string(SceneLoadingManager::loaded));
    }
    std::vector<std::string> expected = {
        "LaunchScene | active LaunchScene | loading 0 loaded 0",
        "LoadingScene | active LoadingScene | loading 0 loaded 0",
        "LoadingScene MainMenu | active LoadingScene | loading 1 loaded 0",
        "LoadingScene MainMenu | active LoadingScene | loading 0 loaded 1",
        "MainMenu | active MainMenu | loading 0 loaded 0",
    };
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(prefs.GetInt("FirstGoogleAutoLogin"), 1);
    EXPECT_EQ(prefs.GetInt("GoogleAutoLogin"), 1);
    EXPECT_TRUE(GameManager::gm->menuLoaded);
    EXPECT_TRUE(GameManager::gm->menuPreloaded);
}

TEST_F(SceneLoadingTest, LaterLaunchesLeaveASignedOutPlayerSignedOut) {
    prefs.SetInt("FirstGoogleAutoLogin", 1);
    prefs.SetInt("GoogleAutoLogin", 0);
    Open("LaunchScene");
    t.Frames(60);
    EXPECT_EQ(prefs.GetInt("GoogleAutoLogin"), 0);
}

TEST_F(SceneLoadingTest, LoadSceneWhilePausedStartsTheNewSceneUnpausedAtScaleOne) {
    Open("LaunchScene");
    GameManager::gm->Pause();
    SceneLoadingManager::LoadScene("Level_3");
    EXPECT_EQ(t.world.time.timeScale, 1.f);
    EXPECT_FALSE(GameManager::gm->paused);
    EXPECT_EQ(SceneLoadingManager::newSceneName, "Level_3");
}

TEST_F(SceneLoadingTest, ASceneThatNeverReportsReadyKeepsTheLoadingSceneWaiting) {
    Open("LaunchScene");
    SceneLoadingManager::LoadScene("Silent");  // no controller here sets `loaded`
    t.Frames(120);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"LoadingScene", "Silent"}));
    EXPECT_TRUE(SceneLoadingManager::loading);
}

}  // namespace
}  // namespace vh::test
