#pragma once
// Plays one recorded attempt in a session of its own. The session runs on a scratch data
// folder that holds only the replay's settings and save files and is deleted with it, so
// whatever the replayed level saves, pays, scores or unlocks reaches nothing of the
// player's. When the replay's level is about to be woken, the world's clocks, the play
// stream's seed and the pointer are put back as recorded; from the next frame on, every
// frame has its recorded length and input, until the last one.
#include <filesystem>
#include <optional>
#include <string>

#include "game/app/input_script.hpp"
#include "game/replay/replay.hpp"

namespace vh {

class ReplayPlayback {
  public:
    // Frames the replay's level may take to load before the replay gives up.
    static constexpr long long kMostFramesToStart = 6000;

    explicit ReplayPlayback(Replay replay);
    ~ReplayPlayback();

    // Makes the scratch folder with the replay's save files; empty (logged) on failure.
    std::filesystem::path MakeDataFolder();
    // Puts the replay's settings, spear parts included, into the scratch store.
    void FillSettings(PreferenceStore& prefs) const;

    // At the level's activation, inside session frame `frame`: the clocks, chance and
    // pointer as recorded, and the recorded input as a script of session frames.
    InputScript Start(World& world, long long frame);
    // This frame's length: the recorded one once started, else `fallback`.
    float FrameTime(float fallback);
    // Every recorded frame has been played.
    bool finished() const { return started_ && next_ >= replay_.frameTimes.size(); }
    bool started() const { return started_; }
    // Logs whether the level ended as recorded.
    void Report() const;

    const Replay& replay() const { return replay_; }

  private:
    Replay replay_;
    std::filesystem::path folder_;
    bool started_ = false;
    size_t next_ = 0;
};

}  // namespace vh
