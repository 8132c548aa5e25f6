/*
 * Starts a complete GameSession in headless mode and steps it until a condition holds. A test
 * creates the session with HeadlessSession, then usually waits with StepUntilSettled, which is
 * StepUntil with a condition on the menu and the scene loader.
 */
#include "tests/support/headless_session.hpp"

#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {

std::unique_ptr<GameSession> HeadlessSession(const std::string& name, const std::string& inputFile,
                                             const std::string& scene) {
    Log::SetEcho(false);
    RunOptions options;
    options.headless = true;
    // TempFolder empties the folder on each call, so nothing saved by an earlier run is read.
    options.dataDir = TempFolder(name).string();
    options.assetsDir = VORNHOLD_ASSETS_DIR;
    options.inputFile = inputFile;
    options.scene = scene;
    return std::make_unique<GameSession>(options);
}

bool StepUntil(GameSession& session, const std::function<bool()>& ready) {
    for (int i = 0; i < 3000; ++i) {
        // Checked before stepping, so a condition that already holds costs no frame.
        if (ready()) return true;
        session.Step();
    }
    return false;
}

bool StepUntilSettled(GameSession& session) {
    return StepUntil(session, [&] {
        return GameManager::gm && GameManager::gm->menuLoaded && !SceneLoadingManager::loading &&
               !session.world().scenes().GetSceneByName("LoadingScene");
    });
}

}  // namespace vh::test
