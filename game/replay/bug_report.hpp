#pragma once
// A bug report: a folder "bug-reports/<UTC time>" in the data folder holding the state
// dump (state.json), the frame on screen (screenshot.png), the level attempt in progress
// (attempt.replay, when one is) and the log (log.txt). F8, or the options' button, asks
// for one; the session writes it after the frame. Only the game's own data goes in: the
// data folder and the home folder are written as "<data>" and "~" wherever they appear.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/replay/replay.hpp"

namespace vh {

class BugReport {
  public:
    // Asked for by a button ("BugReport.Request", the options' one); taken once by the
    // session.
    static void Request();
    static void RegisterActions();
    static bool TakeRequest();

    // Writes the report; the folder written, or none (logged).
    static std::optional<std::filesystem::path> Write(
        const std::filesystem::path& dataFolder, const nlohmann::json& state,
        const std::optional<Replay>& attempt,
        const std::function<bool(const std::string& file)>& screenshot);

    // `text` with the data folder and the home folder left out.
    static std::string WithoutPaths(std::string text, const std::filesystem::path& dataFolder);
};

}  // namespace vh
