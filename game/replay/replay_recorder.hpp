#pragma once
// Records every level attempt of a session: from the end of the frame that activates a
// level scene (where its clocks, chance, settings, save files and screen are taken) to the
// frame before the press that made the game ask for another scene, or the session's end. Each frame
// keeps its length and what fed the input before it (pointer, keys, text, a new screen size, a
// scripted button click). A finished attempt goes to the replay library. The session calls the
// hooks in this order: BeforeActivation (from the scene manager), then per frame FrameStarts(delta)
// just before the world's frame and FrameEnded after it.
#include <optional>
#include <string>

#include "engine/scene/input.hpp"
#include "game/replay/replay.hpp"

namespace vh {

class ReplayLibrary;

// The running level's score and tries, and whether it has been won; none without a level.
std::optional<ReplayResult> LevelResultNow();

class ReplayRecorder {
  public:
    ReplayRecorder(World& world, PreferenceStore& prefs, ReplayLibrary& library);
    ~ReplayRecorder();

    void BeforeActivation(const std::string& sceneName);
    void FrameStarts(float delta);
    void FrameEnded();
    // A scripted click on a button (it does not pass through the input).
    void Clicked(const std::string& path);
    // Ends the attempt in progress: the session ends, or (leaving) the player has just
    // pressed the watch button, whose press then belongs to no attempt.
    void Finish(bool leaving);

    // The attempt in progress as it stands, or none.
    std::optional<Replay> Current() const;
    bool recording() const { return attempt_.has_value(); }

  private:
    void Begin(const std::string& level);
    void End(bool leaving);
    void Fed(const InputFeed& feed);
    void KeepResult();

    World& world_;
    PreferenceStore& prefs_;
    ReplayLibrary& library_;
    std::optional<Replay> attempt_;
    nlohmann::json pending_ = nlohmann::json::array();  // fed since the last frame
    int width_ = 0, height_ = 0;                        // the size the attempt last saw
    bool settled_ = false;  // the scene change that brought the level has finished
    bool overflowed_ = false;
};

}  // namespace vh
