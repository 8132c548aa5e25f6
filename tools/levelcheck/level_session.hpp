#pragma once
// One level played headless through the game's own code, as fast as frames go: the game's
// components and config, a world with physics and animation, a renderer that draws nothing
// but knows the sprites' sizes, no audio; the
// application object of the launch scene, and the level, parsed once and rebuilt from that
// parse on every load. Frames are the headless runner's fixed 1/60 s, fed by an input
// script that knows the game's own throw helper.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/animation_system.hpp"
#include "engine/math/vec.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/storage/preference_store.hpp"
#include "game/app/input_script.hpp"
#include "game/workshop/workshop_scene_source.hpp"
#include "tools/levelcheck/parsed_scene_cache.hpp"

namespace vh {

class LevelManager;

class LevelSession {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // The game on the cooked assets in `assets`, with the player's settings in memory.
    explicit LevelSession(const std::filesystem::path& assets);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // False when the launch scene gave no application object (the log says why).
    bool ok() const;
    // The screen the next load is framed for, in pixels.
    void SetScreen(int width, int height);
    // Builds the level in place of the one before and runs its first frame, so that all
    // of it is set up. False, with the reason logged, when it did not load.
    bool Load(const std::string& scene);
    void Frame();
    // The throw helper of input scripts, from the next frame: press at the spear in hand
    // plus `offset` (world units), hold, release.
    void Throw(Vec2 offset);
    // Takes out the renderer that draws nothing, so that a real one can take its place.
    void RemoveNullRenderer();

    World& world() { return world_; }
    LevelManager* level() const;
    // Frames and game seconds since the level was loaded.
    long long frame() const { return frame_ - loadFrame_; }
    double seconds() const;

  private:
    PreferenceStore prefs_;
    World world_;
    std::unique_ptr<PhysicsWorld> physics_;
    AnimationSystem animation_{world_};
    NullRenderer nullRenderer_;
    SceneLibrary library_;
    WorkshopSceneSource ownLevels_{library_};  // and the player's own levels
    ParsedSceneCache scenes_{ownLevels_};
    InputScript script_;
    long long frame_ = 0;
    long long loadFrame_ = 0;
    double loadTime_ = 0;
};

}  // namespace vh
