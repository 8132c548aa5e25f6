#pragma once
// One recorded level attempt: what the level started from and every frame's input and
// length. A file is one JSON object:
//   {"replay": 1, "build": "1.0.0", "level": "Level_2",
//    "parts": {"tip": "1_default", "handle": "2_default", "end": "3_default"},
//    "screen": [1280, 720], "clock": <local ticks at the start>, "seed": <play stream seed>,
//    "clocks": {"time": ..., "realtime": ..., "fixedTime": ..., "deltaTime": ...,
//               "unscaledDeltaTime": ..., "timeScale": 1, "physicsAccumulator": ...},
//    "pointer": [x, y], "shell": {"levelPreloaded": true, "levelUIRemoved": false},
//    "prefs": {"Coins": 120, "Language": "English", ...},
//    "saves": {"LevelsData.os": "<Base64>", "ItemsData.os": "<Base64>"},
//    "frameTimes": [0.0069, 0.0221, ...],             seconds, one per frame of the attempt
//    "events": [{"frame": 1, "pointer": [x, y], "space": "screen"}, ...],
//    "result": {"score": 2100, "tries": 1, "completed": true}}
// Events are input-script events in pixels (pointer, down, up, key, text, resize, click),
// frame 1 being the attempt's first frame. A file comes from outside: anything malformed,
// too large or of another version is refused whole with the reason.
#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preference_store.hpp"

namespace vh {

struct ReplayResult {
    int score = 0;
    int tries = 0;
    bool completed = false;
    bool operator==(const ReplayResult&) const = default;
};

struct Replay {
    static constexpr int kFormat = 1;
    static constexpr size_t kMaxFileBytes = size_t{32} << 20;
    static constexpr size_t kMaxFrames = 1'000'000;
    // A frame is never longer than the session's own hitch limit.
    static constexpr float kLongestFrame = 0.1f;
    // The save files a replay carries; no other name is ever written.
    static constexpr std::array<const char*, 2> kSaveFiles = {"LevelsData.os", "ItemsData.os"};

    std::string build;
    std::string level;                 // "Level_<number>"
    std::array<std::string, 3> parts;  // tip, handle, end
    int screenWidth = 1280;
    int screenHeight = 720;
    int64_t clock = 0;
    uint64_t seed = 0;
    World::Clocks clocks;
    Vec2 pointer{};
    // What the application-wide object knew of levels: whether the end screens were
    // already drawn once this run (the first load waits a second for them), and whether
    // the player hid the level's interface (H).
    bool levelPreloaded = false;
    bool levelUIRemoved = false;
    std::vector<PreferenceEntry> prefs;
    std::map<std::string, std::vector<uint8_t>> saves;
    std::vector<float> frameTimes;
    nlohmann::json events = nlohmann::json::array();
    ReplayResult result;
};

// The file's text (compact JSON).
std::string ReplayText(const Replay& replay);
// The replay in `text`, or none with the reason in `error` (it names `source`).
std::optional<Replay> ParseReplay(std::string_view text, const std::string& source,
                                  std::string& error);
// Reads and parses the file; none with the reason when it is missing, too large or bad.
std::optional<Replay> ReadReplay(const std::string& path, std::string& error);
// A JSON file holding a list of frame lengths, each as a replay's frames must be.
std::optional<std::vector<float>> ReadFrameTimes(const std::string& path, std::string& error);

}  // namespace vh
