// Any text as levels/levels.json: the level data keeps its bounds (levelsPerStage 1 to
// 1000, at most 100 stages, no stage longer than its slots, levels numbered by their
// place), every level number maps back to its level, and the results encode.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "game/progress/levels_manager.hpp"
#include "tests/fuzz/fuzz_folder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready =
        (vh::Log::SetEcho(false), vh::Assets::SetRoot(vh::fuzz::OwnFolder()), true);
    (void)ready;
    vh::fuzz::WriteInput("levels/levels.json",
                         std::string_view(reinterpret_cast<const char*>(data), size));
    vh::LevelsManager levels;
    levels.LoadLevelData("levels/levels.json");
    const int perStage = levels.levelsPerStage;
    if (perStage < 1 || perStage > vh::LevelsManager::kMaxLevelsPerStage) std::abort();
    if (levels.stages.size() > static_cast<size_t>(vh::LevelsManager::kMaxStages)) std::abort();
    for (size_t s = 0; s < levels.stages.size(); ++s) {
        const auto& stage = levels.stages[s].levels;
        if (stage.size() > static_cast<size_t>(perStage)) std::abort();
        for (size_t l = 0; l < stage.size(); ++l) {
            const int number = stage[l].levelNr;
            if (number != static_cast<int>(s * perStage + l + 1)) std::abort();
            if (levels.StoredLevel(number) != &stage[l]) std::abort();
        }
    }
    levels.Save();  // no data folder: encoded, not written
    vh::Log::Clear();
    return 0;
}
