/*
 * Builds a playable game in memory in the constructor, then loads levels into it and steps it by a
 * fixed slice of time per call. The constructor sets up assets, preferences, config and the random
 * seed before the launch scene loads, since game code run by that load may read them. After that,
 * Load swaps in a level, Throw queues input, and Frame applies the input and advances the world.
 * frame_ and the world clock run on across loads; Load notes where they stood so that frame() and
 * seconds() count from the level.
 */
#include "tools/levelcheck/level_session.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/file_request.hpp"
#include "engine/platform/random.hpp"
#include "engine/scene/layers.hpp"
#include "engine/storage/preferences.hpp"
#include "game/app/input_actions.hpp"
#include "game/core/component_list.hpp"
#include "game/core/game_config.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/level_manager.hpp"

namespace vh {

LevelSession::LevelSession(const std::filesystem::path& assets) {
    Assets::SetRoot(assets);
    Preferences::Use(&prefs_);
    RegisterAllComponents();
    GameConfig config = GameConfig::Load();
    for (int i = 0; i < Layers::kCount; ++i)
        if (!config.layers[i].empty()) Layers::SetName(i, config.layers[i]);
    GameConfig::SetCurrent(config);

    world_.MakeCurrent();
    world_.time.fixedDeltaTime = config.fixedStep;
    library_.MakeCurrent();
    world_.scenes().SetSource(&scenes_);
    world_.scenes().SetDeterministic(true);
    FileRequest::SetDeterministic(true);
    Random::Seed(1);
    physics_ = PhysicsWorld::Install(world_);
    physics_->SetGravity(config.gravity);
    world_.AddSystem(&animation_);
    world_.AddSystem(&nullRenderer_);
    RegisterInputActions(script_);

    world_.scenes().LoadScene("LaunchScene");
    world_.scenes().ProcessOperations();
    if (!ok()) Log::Warning("LaunchScene gave no GameManager; no level can be played");
    // One frame finishes the reads the application object started in the background:
    // copies of this process (see process_copies.hpp) have no background threads.
    Frame();
}

LevelSession::~LevelSession() {
    // Scenes go first, while the systems can still see their objects leave.
    world_.Clear();
    world_.RemoveSystem(&animation_);
    world_.RemoveSystem(&nullRenderer_);
    physics_.reset();
    Preferences::Use(nullptr);
}

bool LevelSession::ok() const {
    return GameManager::gm.get() != nullptr;
}

void LevelSession::SetScreen(int width, int height) {
    world_.input.screenWidth = width;
    world_.input.screenHeight = height;
    nullRenderer_.SetSize(width, height);
}

bool LevelSession::Load(const std::string& scene) {
    if (!ok()) return false;
    // The level replaces every scene; the launch scene's own start-up never runs.
    world_.scenes().LoadScene(scene, LoadMode::Single);
    world_.scenes().ProcessOperations();
    Scene* loaded = world_.scenes().GetSceneByName(scene);
    if (!loaded) return false;
    // The current LevelManager has to belong to the scene just loaded; one from another scene does
    // not make this a level.
    if (!level() || level()->gameObject().scene() != loaded) {
        Log::Warning(scene + ": no LevelManager in the scene; it is not a level");
        return false;
    }
    // Noted before the first frame, so that frame counts as the level's own: with frame_ at 1,
    // loadFrame_ becomes 1, Frame() makes frame_ 2 and frame() gives 1.
    loadFrame_ = frame_;
    loadTime_ = world_.time.time;
    Frame();
    return true;
}

void LevelSession::Frame() {
    ++frame_;
    script_.Apply(frame_, world_);
    world_.Frame(kFrameSeconds);
}

void LevelSession::Throw(Vec2 offset) {
    // Frame() raises frame_ before it applies the script, so a throw queued while frame_ is 10 is
    // stamped 11 and starts in the very next frame.
    script_.Schedule({{"frame", frame_ + 1}, {"throw", {offset.x, offset.y}}});
}

void LevelSession::RemoveNullRenderer() {
    world_.RemoveSystem(&nullRenderer_);
}

LevelManager* LevelSession::level() const {
    return LevelManager::Current();
}

double LevelSession::seconds() const {
    return world_.time.time - loadTime_;
}

}  // namespace vh
