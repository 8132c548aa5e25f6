// Costs of the save paths the game hits during play: the levels file is rewritten whole on
// every coin pickup, and the preferences set during a frame are committed at its end.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/save_records.hpp"

namespace {

// Ten stages of thirty levels, as a well-played save looks.
std::vector<vh::LevelSaveRecord> ThreeHundredLevels() {
    std::vector<vh::LevelSaveRecord> levels(300);
    for (int i = 0; i < 300; ++i) {
        levels[i] = {1 + i % 5, 4000 + 10 * i, true, std::vector<bool>(5, i % 2 == 0)};
    }
    return levels;
}

void BM_EncodeLevelSaves300(benchmark::State& state) {
    const auto levels = ThreeHundredLevels();
    for (auto _ : state) benchmark::DoNotOptimize(vh::EncodeLevelSaves(levels));
}
BENCHMARK(BM_EncodeLevelSaves300);

void BM_DecodeLevelSaves300(benchmark::State& state) {
    const auto bytes = vh::EncodeLevelSaves(ThreeHundredLevels()).value();
    for (auto _ : state) benchmark::DoNotOptimize(vh::DecodeLevelSaves(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeLevelSaves300);

// A store on disk in a folder of its own; sets committed (range 1) at the end of each
// frame as the game does, or only gathered (range 0).
void BM_PreferenceSet(benchmark::State& state) {
    vh::Log::SetEcho(false);
    std::string folder = (std::filesystem::temp_directory_path() / "vh-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        vh::PreferenceStore store(std::filesystem::path(folder) / "preferences.db");
        int coins = 0;
        for (auto _ : state) {
            store.SetInt("Coins", ++coins);
            if (state.range(0)) store.Commit();
        }
    }
    std::filesystem::remove_all(folder);
    state.SetLabel(state.range(0) ? "set and the frame's commit" : "set within a frame");
}
BENCHMARK(BM_PreferenceSet)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
