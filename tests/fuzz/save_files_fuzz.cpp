// Any bytes as both save files in a data folder, loaded by the level and item managers:
// each loads or is set aside, and what was loaded saves and loads back the same.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/file_calls.hpp"
#include "game/progress/items_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "tests/fuzz/fuzz_folder.hpp"

namespace {

// Saves need not reach the disk here; syncing would only slow the fuzzing down.
class NoSync : public vh::FileCalls {
  public:
    int Sync(int) override { return 0; }
};

void StageOfThirty(vh::LevelsManager& levels, int stages) {
    for (int s = 0; s < stages; ++s) {
        vh::StageInfo& stage = levels.stages.emplace_back();
        stage.stageNr = s + 1;
        for (int l = 0; l < 30; ++l) stage.levels.emplace_back().levelNr = s * 30 + l + 1;
    }
}

struct Results {
    std::vector<std::tuple<int, int, bool, std::vector<bool>>> levels;
    std::vector<std::pair<std::optional<std::string>, bool>> items;
    bool operator==(const Results&) const = default;
};

Results Load() {
    Results results;
    vh::LevelsManager levels;
    StageOfThirty(levels, 2);
    levels.Load();
    for (const vh::StageInfo& stage : levels.stages)
        for (const vh::LevelInfo& l : stage.levels)
            results.levels.emplace_back(l.levelMinTries, l.levelHighScore, l.completed,
                                        l.coinsInfo ? *l.coinsInfo : std::vector<bool>{});
    levels.Save();
    vh::ItemsManager items;
    items.items = vh::ItemsManager::DefaultParts();
    items.LoadItems();
    for (const vh::ItemSave& entry : items.itemsBought)
        results.items.emplace_back(entry.itemName, entry.bought);
    items.SaveItems();
    return results;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NoSync noSync;
    static const bool ready = (vh::Log::SetEcho(false), vh::FileCalls::Use(&noSync), true);
    (void)ready;
    const std::filesystem::path folder = vh::fuzz::OwnFolder() / "data";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    vh::DataFolder::SetRoot(folder);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vh::fuzz::WriteInput("data/LevelsData.os", bytes);
    vh::fuzz::WriteInput("data/ItemsData.os", bytes);
    const Results first = Load();
    if (Load() != first) std::abort();
    vh::Log::Clear();
    return 0;
}
