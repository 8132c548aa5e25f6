/*
 * Keeps levels as numbered JSON files in one folder, and their results as integers in the
 * preferences. IsName is the gate in front of reading and writing: FileOf gives an empty path for
 * a name it refuses, and Load and Save then fail without touching the disk. SaveNew scans the
 * folder for the highest number before it hands over to Save, while List reads each numbered file
 * and keeps the proven ones. Results are stored apart from the files, so Stars has to join the
 * two.
 */
#include "game/workshop/my_levels.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/process_wide.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/preferences.hpp"

namespace vh {
namespace {
constexpr const char* kSceneNamePrefix = "MyLevel_";
constexpr size_t kMaxSuffix = 12;
constexpr int kMaxLevels = 999;

std::string Key(const std::string& scene, const char* what) {
    return scene + "." + what;
}

// The number behind the prefix: "MyLevel_12" gives 1, then 12. A letter or a value over 999 gives
// 0, which callers take as "no number"; leaving the loop at that point also keeps n from
// overflowing on long digit runs.
int NumberOf(const std::string& scene) {
    int n = 0;
    for (char c : scene.substr(std::string(kSceneNamePrefix).size())) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        n = n * 10 + (c - '0');
        if (n > kMaxLevels) return 0;
    }
    return n;
}

std::filesystem::path& FolderInUse() {
    static ProcessWide<std::filesystem::path> folder;
    return *folder;
}
}  // namespace

bool MyLevels::IsName(const std::string& scene) {
    const std::string prefix = kSceneNamePrefix;
    if (scene.size() <= prefix.size() || scene.size() > prefix.size() + kMaxSuffix) return false;
    if (scene.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(scene.begin() + prefix.size(), scene.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

void MyLevels::UseFolder(std::filesystem::path folder) {
    FolderInUse() = std::move(folder);
}

// A folder set by UseFolder wins over the data folder. With neither, the path is empty, and
// callers must test for that before they build a file path on it.
std::filesystem::path MyLevels::Folder() {
    if (!FolderInUse().empty()) return FolderInUse();
    return DataFolder::IsSet() ? DataFolder::Root() / "workshop" : std::filesystem::path();
}

std::filesystem::path MyLevels::FileOf(const std::string& scene) {
    if (!IsName(scene) || Folder().empty()) return {};
    return Folder() / (scene + ".json");
}

std::vector<std::string> MyLevels::List() {
    std::vector<std::pair<int, std::string>> found;
    std::error_code ec;
    if (Folder().empty() || !std::filesystem::is_directory(Folder(), ec)) return {};
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string scene = entry.path().stem().string();
        // The draft passes IsName but has no number, so it drops out here before its file is read.
        const int n = IsName(scene) ? NumberOf(scene) : 0;
        if (n < 1) continue;
        auto level = ReadWorkshopFile(entry.path());
        if (level && level->stars.proven()) found.push_back({n, scene});
    }
    // Pairs sort by number first, so level 2 comes before level 10; sorting the names alone would
    // turn them round.
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (auto& [n, scene] : found) names.push_back(scene);
    return names;
}

std::optional<WorkshopFile> MyLevels::Load(const std::string& scene) {
    const std::filesystem::path file = FileOf(scene);
    if (file.empty()) return std::nullopt;
    return ReadWorkshopFile(file);
}

std::optional<std::string> MyLevels::SaveNew(const WorkshopFile& level) {
    // One more than the highest number found, so gaps stay unused: with 1 and 3 present the next
    // is 4. A missing folder leaves it at 1.
    int next = 1;
    std::error_code ec;
    if (!Folder().empty() && std::filesystem::is_directory(Folder(), ec))
        for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec))
            next = std::max(next, NumberOf(entry.path().stem().string()) + 1);
    if (next > kMaxLevels) return std::nullopt;
    const std::string scene = kSceneNamePrefix + std::to_string(next);
    if (!Save(scene, level)) return std::nullopt;
    return scene;
}

bool MyLevels::Save(const std::string& scene, const WorkshopFile& level) {
    const std::filesystem::path file = FileOf(scene);
    return !file.empty() && WriteWorkshopFile(file, level);
}

MyLevelResult MyLevels::Result(const std::string& scene) {
    return {int(Preferences::GetInt(Key(scene, "BestScore"))),
            int(Preferences::GetInt(Key(scene, "FewestTries")))};
}

void MyLevels::RecordWin(const std::string& scene, int tries, int score) {
    const MyLevelResult before = Result(scene);
    // Zero stands for "never won", so the first win is stored whatever its tries; without that
    // test no count could ever be below 0.
    if (before.fewestTries == 0 || tries < before.fewestTries)
        Preferences::SetInt(Key(scene, "FewestTries"), tries);
    if (score > before.bestScore) Preferences::SetInt(Key(scene, "BestScore"), score);
}

int MyLevels::Stars(const std::string& scene) {
    const MyLevelResult result = Result(scene);
    auto level = Load(scene);
    if (result.fewestTries == 0 || !level) return 0;
    const StarThresholds& s = level->stars;
    // Each comparison adds 0 or 1. With thresholds 5, 3 and 2, a best of 3 tries gives 1 + 1 + 0 =
    // 2 stars.
    return (result.fewestTries <= s.star1) + (result.fewestTries <= s.star2) +
           (result.fewestTries <= s.star3);
}

}  // namespace vh
