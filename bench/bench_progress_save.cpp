// The game's own saves of its results: LevelsManager::Save rewrites "LevelsData.os" whole,
// flushed to the disk, on every coin pickup and level end; Load reads it once at start.
// Two stages of thirty levels, every level played, with its coin flags. BM_CoinOnTheFrame
// is what the frame of a coin pickup pays for its saves: the results and the balance, then
// the frame's commit of the settings; written at once (/0, no journal) or through the
// save journal, whose writer thread writes the file (/1).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/save_journal.hpp"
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
    const std::filesystem::path& path() const { return path_; }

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

void BM_CoinOnTheFrame(benchmark::State& state) {
    vh::Log::SetEcho(false);
    DataFolderFor folder;
    if (!folder.ok()) return state.SkipWithError("cannot make a temporary folder");
    vh::PreferenceStore prefs(folder.path() / "preferences.db");
    std::optional<vh::SaveJournal> journal;
    if (state.range(0) == 1) {
        journal.emplace(prefs, folder.path());
        vh::SaveJournal::Use(&*journal);
    }
    vh::LevelsManager levels;
    TwoPlayedStages(levels);
    int coins = 0;
    for (auto _ : state) {
        (*levels.stages[0].levels[0].coinsInfo)[0].flip();
        prefs.SetInt("Coins", ++coins);
        levels.Save();
        prefs.Commit();
    }
    if (journal) journal->Finish();  // outside the timing, which ended with the loop
    vh::SaveJournal::Use(nullptr);
}
BENCHMARK(BM_CoinOnTheFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
