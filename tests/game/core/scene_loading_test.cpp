/*
 * Runs scene changes through the loading scene and checks which scenes are loaded, the shared
 * loading flags and the log. A change passes through LoadingScene, which stays until the new scene
 * reports itself ready through the loaded flag. The tests follow that path at launch, from a
 * paused game, with a scene that never reports, and with scenes that cannot be loaded. They build
 * on the fixture's cleared flags and its in-memory preferences.
 */
#include <filesystem>
#include <fstream>

#include "engine/platform/application.hpp"
#include "engine/platform/assets.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "tests/game/core/shell_fixture.hpp"

namespace vh::test {
namespace {

using SceneLoadingTest = ShellTest;

// The launch sequence through the loader, frame by frame: what is loaded and the flags.
TEST_F(SceneLoadingTest, LaunchReachesTheMenuThroughTheLoadingHandshake) {
    Open("LaunchScene");
    std::vector<std::string> steps;
    // Records a state only when it differs from the last one, so 400 frames shrink to the few
    // transitions and the test does not depend on how many frames each one lasts.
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
    // The new scene is loaded beside LoadingScene, which stays active while loading is 1. Ready
    // turns the pair to loading 0, loaded 1; only then does LoadingScene go, and loaded is back at
    // 0 for the next change.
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
    // Set before the scene opens: with the first-launch mark already at 1, the launch must keep
    // the stored 0 instead of turning automatic login on, as it does with an empty store.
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
    // No frame has run since the call, so LoadScene itself must lift the pause and not leave it to
    // the new scene.
    EXPECT_EQ(t.world.time.timeScale, 1.f);
    EXPECT_FALSE(GameManager::gm->paused);
    EXPECT_EQ(*SceneLoadingManager::newSceneName, "Level_3");
}

TEST_F(SceneLoadingTest, ASceneThatNeverReportsReadyKeepsTheLoadingSceneWaiting) {
    Open("LaunchScene");
    SceneLoadingManager::LoadScene("Silent");  // no controller here sets `loaded`
    t.Frames(120);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"LoadingScene", "Silent"}));
    EXPECT_TRUE(SceneLoadingManager::loading);
}

// A scene that fails to load never leaves the loading screen up; one that is not in the
// build is never asked for.
TEST_F(SceneLoadingTest, AFailedLoadGoesBackToTheMainMenuAndAnUnknownSceneChangesNothing) {
    // All three cases end in MainMenu, so the logged line is what tells a failed load that fell
    // back from a request that was refused.
    const struct {
        const char* scene;
        const char* logged;
    } cases[] = {
        {"Broken", "Scene \"Broken\" cannot be loaded; back to the main menu"},
        {"Missing", "Scene \"Missing\" cannot be loaded; back to the main menu"},
        {"Level_99", "Scene \"Level_99\" is not in the build; staying in \"MainMenu\""},
    };
    Open("LaunchScene");
    t.Frames(400);
    ASSERT_EQ(SceneNames(), std::vector<std::string>{"MainMenu"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Drops the lines of the case before, so that each message has to come from its own load.
        Log::Clear();
        SceneLoadingManager::LoadScene(c.scene);
        t.Frames(400);
        EXPECT_EQ(SceneNames(), std::vector<std::string>{"MainMenu"});
        EXPECT_FALSE(SceneLoadingManager::loading);
        EXPECT_TRUE(t.LogContains(c.logged));
    }
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(SceneLoadingTest, AMainMenuThatFailsToLoadQuitsWithExitCodeOne) {
    const auto assets = TempFolder("assets");
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::copy_file(std::string(VORNHOLD_TEST_DATA) + "/shell/scenes/LoadingScene.json",
                               assets / "scenes/LoadingScene.json");
    // MainMenu is listed in the build but its file is cut off after the opening brace, so the
    // request is accepted and the load itself fails. LoadingScene is a working copy, which leaves
    // the menu as the only failure.
    std::ofstream(assets / "scenes/build.json") << R"(["LoadingScene", "MainMenu"])";
    std::ofstream(assets / "scenes/MainMenu.json") << "{";
    Assets::SetRoot(assets);
    SceneLoadingManager::LoadScene("MainMenu");
    t.Frames(10);
    EXPECT_TRUE(t.LogContains("Scene \"MainMenu\" cannot be loaded and there is no main menu"));
    // Other failed scenes fall back to the main menu; when the menu is the one that fails there is
    // nothing to return to, so the application quits with an error code.
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Application::ExitCode(), 1);
}

}  // namespace
}  // namespace vh::test
