/*
 * Checks the run's options against the disk and returns the first problem as a message ready to
 * show. The assets folder comes first, since AssetsProblem also yields the scene list in which
 * --scene and a replay's level are then looked up. Input script, replay and frame-time files are
 * read in the process, but nothing read is handed on to the caller.
 */
#include "game/app/start_check.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/serial/scene_library.hpp"
#include "game/app/input_script.hpp"
#include "game/replay/replay.hpp"
#include "game/workshop/my_levels.hpp"

namespace vh {
namespace {

// The scenes every run goes through before any other.
const std::vector<std::string> kShellScenes = {"LaunchScene", "LoadingScene", "MainMenu"};

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Fills `scenes` only when it returns nothing; on a problem the caller's list stays as it was.
std::optional<std::string> AssetsProblem(const std::filesystem::path& folder,
                                         std::vector<std::string>& scenes) {
    std::string expected =
        "; expected the cooked assets folder (build/assets) with "
        "scenes/build.json listing " +
        Joined(kShellScenes);
    // With an error_code both lookups return false on failure instead of throwing, so a path that
    // cannot be examined is reported as not existing.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return "--assets " + folder.string() +
               (std::filesystem::exists(folder, ec) ? " is not a folder" : " does not exist") +
               expected;
    std::ifstream in(folder / "scenes" / "build.json", std::ios::binary);
    std::stringstream text;
    // An empty file marks `text` as failed, not `in`, so it passes the next check and goes to
    // ParseManifest as an empty string.
    if (in) text << in.rdbuf();
    if (!in) return "--assets " + folder.string() + " has no readable scenes/build.json" + expected;
    std::string error;
    auto names = SceneLibrary::ParseManifest(text.str(), error);
    if (!names) return "--assets " + folder.string() + ": scenes/build.json " + error + expected;
    // The first missing name in kShellScenes order is reported: a manifest with just MainMenu is
    // refused for LaunchScene.
    for (const auto& shell : kShellScenes)
        if (std::find(names->begin(), names->end(), shell) == names->end())
            return "--assets " + folder.string() + ": scenes/build.json does not list " + shell +
                   expected;
    scenes = std::move(*names);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> StartProblem(const RunOptions& options,
                                        const std::string& assetsFolder) {
    std::vector<std::string> scenes;
    if (auto problem = AssetsProblem(assetsFolder, scenes)) return problem;
    // An own level's name is looked up in the data folder once the game runs.
    if (!options.scene.empty() && !MyLevels::IsName(options.scene) &&
        std::find(scenes.begin(), scenes.end(), options.scene) == scenes.end())
        return "--scene " + options.scene +
               " is not in the build; expected one of: " + Joined(scenes);
    if (!options.inputFile.empty()) {
        std::string error;
        // Passes any list, even one holding events that Schedule would refuse singly with a
        // warning.
        if (!InputScript::ReadEvents(options.inputFile, error)) return "--input: " + error;
    }
    std::string error;
    if (!options.replayFile.empty()) {
        auto replay = ReadReplay(options.replayFile, error);
        if (!replay) return "--replay: " + error + "; nothing is played";
        // The level's name comes from inside the replay, so it can be looked up only once the file
        // has been read.
        if (std::find(scenes.begin(), scenes.end(), replay->level) == scenes.end())
            return "--replay: " + options.replayFile + " plays " + replay->level +
                   ", which is not in the build; nothing is played";
    }
    // An empty name means the option was not given, and && then keeps ReadFrameTimes from being
    // called.
    if (!options.frameTimesFile.empty() && !ReadFrameTimes(options.frameTimesFile, error))
        return "--frame-times: " + error;
    return std::nullopt;
}

}  // namespace vh
