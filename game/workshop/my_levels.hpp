#pragma once
// The player's own levels, kept in the data folder's "workshop" folder, one scene file per
// level named after its scene: "MyLevel_<n>.json" (n counts up from 1) and the editor's
// test-play copy "MyLevel_draft.json". Their results live in the player's settings under
// their own keys, apart from the stages' records: no stage score, no leaderboard.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/workshop/workshop_scene.hpp"

namespace vh {

struct MyLevelResult {
    int bestScore = 0;
    int fewestTries = 0;  // 0: never won
};

class MyLevels {
  public:
    static constexpr const char* kDraft = "MyLevel_draft";

    // "MyLevel_" and 1 to 12 lower-case letters or digits: the only names read as files.
    static bool IsName(const std::string& scene);
    static std::filesystem::path Folder();
    // The proof's child reads own levels from `folder` without taking the data folder,
    // so that nothing it plays can write the player's saves. Empty: the data folder's.
    static void UseFolder(std::filesystem::path folder);
    static std::filesystem::path FileOf(const std::string& scene);

    // The listed levels (proven, in number order), each file checked as it is read.
    static std::vector<std::string> List();
    static std::optional<WorkshopFile> Load(const std::string& scene);
    // Saves under a new number; the scene's name, or nothing (logged) when it failed.
    static std::optional<std::string> SaveNew(const WorkshopFile& level);
    static bool Save(const std::string& scene, const WorkshopFile& level);

    static MyLevelResult Result(const std::string& scene);
    // A win: fewer tries or a better score replace the stored ones.
    static void RecordWin(const std::string& scene, int tries, int score);
    static int Stars(const std::string& scene);
};

}  // namespace vh
