// The game's own saves of its results: LevelsManager::Save rewrites "LevelsData.os" whole,
// flushed to the disk, on every coin pickup and level end; Load reads it once at start.
// Two stages of thirty levels, every level played, with its coin flags.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "game/progress/levels_manager.hpp"

namespace {

class DataFolderFor {
  public:
    DataFolderFor() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vh-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        vh::DataFolder::SetRoot(path_);
    }
    ~DataFolderFor() {
        vh::DataFolder::SetRoot({});
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    bool ok() const { return !path_.empty(); }

  private:
    std::filesystem::path path_;
};

void TwoPlayedStages(vh::LevelsManager& levels) {
    levels.stages.resize(2);
    for (int s = 0; s < 2; ++s) {
        levels.stages[s].levels.resize(30);
        for (int j = 0; j < 30; ++j) {
            vh::LevelInfo& level = levels.stages[s].levels[j];
            level = {s * 30 + j + 1,
                     1 + j % 4,
                     2000 + 100 * j,
                     4,
                     3,
                     2,
                     true,
                     std::make_shared<std::vector<bool>>(3 + j % 3, j % 2 == 0)};
        }
    }
}

void BM_LevelsSave(benchmark::State& state) {
    vh::Log::SetEcho(false);
    DataFolderFor folder;
    if (!folder.ok()) return state.SkipWithError("cannot make a temporary folder");
    vh::LevelsManager levels;
    TwoPlayedStages(levels);
    for (auto _ : state) {
        // A coin picked up, as in play.
        (*levels.stages[0].levels[0].coinsInfo)[0].flip();
        levels.Save();
    }
}
BENCHMARK(BM_LevelsSave)->Unit(benchmark::kMillisecond);

void BM_LevelsLoad(benchmark::State& state) {
    vh::Log::SetEcho(false);
    DataFolderFor folder;
    if (!folder.ok()) return state.SkipWithError("cannot make a temporary folder");
    vh::LevelsManager levels;
    TwoPlayedStages(levels);
    levels.Save();
    for (auto _ : state) levels.Load();
}
BENCHMARK(BM_LevelsLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
