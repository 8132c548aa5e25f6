/*
 * Feeds a recorded attempt back to a session in steps. MakeDataFolder and FillSettings lay out the
 * saves and settings the level will load from, Start restores the recorded state and returns the
 * input script, and FrameTime then hands out one recorded length per call. Report compares the
 * level's result with the recorded one, so it needs the level still present.
 */
#include "game/replay/replay_playback.hpp"

#include <stdlib.h>

#include "engine/core/log.hpp"
#include "engine/platform/random.hpp"
#include "engine/storage/atomic_file.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/replay/replay_recorder.hpp"

namespace vh {
namespace fs = std::filesystem;

ReplayPlayback::ReplayPlayback(Replay replay) : replay_(std::move(replay)) {}

ReplayPlayback::~ReplayPlayback() {
    // Empty means no scratch folder was made, so there is nothing to delete.
    if (folder_.empty()) return;
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

fs::path ReplayPlayback::MakeDataFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "vornhold-replay-XXXXXX").string();
    if (ec || !mkdtemp(pattern.data())) {
        Log::Warning("Replay: no scratch folder can be made; the replay plays on no data folder");
        return {};
    }
    // mkdtemp has replaced the X's inside the string, so it now names the folder just created.
    folder_ = pattern;
    for (const auto& [name, bytes] : replay_.saves) WriteFileAtomically(folder_ / name, bytes);
    return folder_;
}

void ReplayPlayback::FillSettings(PreferenceStore& prefs) const {
    for (const PreferenceEntry& e : replay_.prefs) {
        if (const int* n = std::get_if<int>(&e.value))
            prefs.SetInt(e.key, *n);
        else
            prefs.SetString(e.key, std::get<std::string>(e.value));
    }
    // The parts are set after the general settings, so they win over an entry with the same key.
    for (size_t i = 0; i < replay_.parts.size(); ++i)
        prefs.SetString(kSpearSlotKeys[i], replay_.parts[i]);
    prefs.Commit();
}

InputScript ReplayPlayback::Start(World& world, long long frame) {
    started_ = true;
    world.SetClocks(replay_.clocks);
    Random::Seed(replay_.seed);
    world.input.SetPointer(replay_.pointer);
    if (GameManager* gm = GameManager::gm.get()) {
        gm->levelPreloaded = replay_.levelPreloaded;
        gm->levelUIRemoved = replay_.levelUIRemoved;
    }
    world.input.screenWidth = replay_.screenWidth;
    world.input.screenHeight = replay_.screenHeight;
    nlohmann::json events = replay_.events;
    // Recorded frames count from 1, so with Start in session frame 240 the first becomes 241, the
    // frame after activation. Only the copy is shifted; the replay keeps its own numbers.
    for (nlohmann::json& e : events) e["frame"] = e["frame"].get<long long>() + frame;
    Log::Info("Replay of " + replay_.level + ": " + std::to_string(replay_.frameTimes.size()) +
              " frames from session frame " + std::to_string(frame + 1));
    return InputScript::FromJson(events, "replay of " + replay_.level);
}

float ReplayPlayback::FrameTime(float fallback) {
    // Calls before Start use up no recorded length, and calls after the last one get the fallback
    // again.
    if (!started_ || next_ >= replay_.frameTimes.size()) return fallback;
    return replay_.frameTimes[next_++];
}

void ReplayPlayback::Report() const {
    const std::optional<ReplayResult> result = LevelResultNow();
    if (!result) {
        Log::Warning("Replay of " + replay_.level + " ended without its level");
        return;
    }
    const ReplayResult& now = *result;
    auto describe = [](const ReplayResult& r) {
        return "score " + std::to_string(r.score) + ", " + std::to_string(r.tries) + " tries" +
               (r.completed ? ", completed" : "");
    };
    if (now == replay_.result)
        Log::Info("Replay of " + replay_.level + " ended as recorded: " + describe(now));
    else
        Log::Warning("Replay of " + replay_.level + " ended with " + describe(now) + ", recorded " +
                     describe(replay_.result));
}

}  // namespace vh
