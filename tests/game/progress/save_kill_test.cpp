// A game killed at any instant while it plays and buys leaves a save whose parts agree:
// every coin marked collected is in the balance, every item owned is paid for, and each
// stage's score is the sum of its levels' best scores. The child is the whole game run
// headless on the cooked assets, playing Level_1, buying three parts and quitting through
// the back key (a run that ends so has every save in its file); it is killed before each of
// its file calls in turn (the save events) and at random moments. VORNHOLD_KILLS=N runs N random
// kills instead of a handful, and reports how many left a state that disagrees.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/file_calls.hpp"
#include "engine/storage/preference_store.hpp"
#include "engine/storage/save_journal.hpp"
#include "engine/storage/save_records.hpp"
#include "game/app/game_session.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace vh::test {
namespace {

constexpr int kStartCoins = 5000;
constexpr int kStartSuperCoins = 10;
constexpr int kFrames = 1400;  // the script quits through the back key before
constexpr int kLevelsPerStage = 30;

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// Kills the process just before the given call (1 = the first file call of the run).
class KillingFileCalls : public FileCalls {
  public:
    explicit KillingFileCalls(int killAt) : killAt_(killAt) {}
    int MakeTemp(std::string& pathTemplate) override {
        Count();
        return FileCalls::MakeTemp(pathTemplate);
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        Count();
        return FileCalls::Write(fd, data, size);
    }
    int Sync(int fd) override {
        Count();
        return FileCalls::Sync(fd);
    }
    int Rename(const std::string& from, const std::string& to) override {
        Count();
        return FileCalls::Rename(from, to);
    }
    int OpenFolder(const std::string& path) override {
        Count();
        return FileCalls::OpenFolder(path);
    }

  private:
    void Count() {
        if (++calls_ == killAt_) raise(SIGKILL);
    }
    std::atomic<int> calls_{0};
    int killAt_;
};

// The child: a fresh game on `folder` plays the script to its end and closes, unless it
// is killed first.
[[noreturn]] void Play(const std::filesystem::path& folder, int killAtCall) {
    Log::SetEcho(false);
    Application::ResetQuit();  // a test before in this process may have quit its game
    static KillingFileCalls calls(killAtCall);
    FileCalls::Use(&calls);
    RunOptions options;
    options.headless = true;
    options.dataDir = folder.string();
    options.assetsDir = VORNHOLD_ASSETS_DIR;
    options.scene = "Level_1";
    options.frames = kFrames;
    options.inputFile = std::string(VORNHOLD_TEST_DATA) + "/progress/play_and_buy.json";
    {
        GameSession session(options);
        session.Run();
    }
    _exit(0);
}

class SaveKillTest : public ::testing::Test {
  protected:
    SaveKillTest() {
        Log::SetEcho(false);
        const auto coin =
            ReadJson(std::filesystem::path(VORNHOLD_ASSETS_DIR) / "prefabs/Coin.json");
        for (const auto& component : coin["components"])
            if (component.value("type", "") == "CoinPickup") coinReward = component["reward"];
        const auto catalogue =
            ReadJson(std::filesystem::path(VORNHOLD_ASSETS_DIR) / "items/items.json");
        for (const auto& item : catalogue["items"])
            prices[item["name"]] = {item.value("price", 0), item.value("superPrice", 0)};
    }

    // A data folder as the last kill left it, with the starting balances.
    void StartAfresh() {
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        PreferenceStore store(folder / "preferences.db");
        store.SetInt("Coins", kStartCoins);
        store.SetInt("SuperCoins", kStartSuperCoins);
        store.Commit();
    }

    // Runs one child; true when it was killed rather than ending by itself.
    bool RunChild(int killAtCall, std::chrono::microseconds killAfter) {
        StartAfresh();
        const pid_t child = fork();
        if (child == 0) Play(folder.path(), killAtCall);
        if (killAfter.count() > 0) {
            std::this_thread::sleep_for(killAfter);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
        return WIFSIGNALED(status);
    }

    // What the next start would load, or a line saying where its parts disagree. A run
    // that ended by itself has left every save in its file: nothing to finish.
    std::string Disagreement(bool finishSaves = true) {
        PreferenceStore store(folder / "preferences.db");
        if (finishSaves) SaveJournal(store, folder.path()).Finish();  // as the next start does
        long long rowsLeft = -1;
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(store.connection(), "SELECT count(*) FROM saves", -1, &count, nullptr);
        if (sqlite3_step(count) == SQLITE_ROW) rowsLeft = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);
        if (!finishSaves && rowsLeft != 0)
            return std::to_string(rowsLeft) + " save(s) not written at the end of the run";
        long long coins = kStartCoins, superCoins = kStartSuperCoins;
        std::vector<long long> stageBests(2, 0);
        if (auto bytes = ReadFile(folder / "LevelsData.os")) {
            auto records = DecodeLevelSaves(*bytes);
            if (!records.ok()) return "LevelsData.os: " + records.error();
            for (size_t i = 0; i < records.value().size(); ++i) {
                const LevelSaveRecord& level = records.value()[i];
                if (i / kLevelsPerStage < stageBests.size())
                    stageBests[i / kLevelsPerStage] += level.levelHighScore;
                for (bool collected : level.coinsInfo.value_or(std::vector<bool>{}))
                    coins += collected ? coinReward : 0;
            }
        }
        if (auto bytes = ReadFile(folder / "ItemsData.os")) {
            auto records = DecodeItemSaves(*bytes);
            if (!records.ok()) return "ItemsData.os: " + records.error();
            for (const ItemSaveRecord& item : records.value()) {
                if (!item.bought || !item.itemName) continue;
                auto [price, superPrice] = prices[*item.itemName];
                if (superPrice >= 1)
                    superCoins -= superPrice;
                else if (price > 0)
                    coins -= price;
            }
        }
        std::string problem;
        auto expect = [&](const std::string& key, long long expected) {
            if (store.GetInt(key) != expected)
                problem += key + " " + std::to_string(store.GetInt(key)) + " against " +
                           std::to_string(expected) + " from the save files; ";
        };
        expect("Coins", coins);
        expect("SuperCoins", superCoins);
        for (size_t stage = 0; stage < stageBests.size(); ++stage)
            expect("Stage" + std::to_string(stage) + "Score", stageBests[stage]);
        return problem;
    }

    ScopedTempFolder folder;
    int coinReward = 0;
    std::map<std::string, std::pair<int, int>> prices;
};

TEST_F(SaveKillTest, AKillAtAnySaveEventOrMomentLeavesBalancesAndProgressAgreeing) {
    // One whole run: how long it takes, and that its end agrees too.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_FALSE(RunChild(0, {}));
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    ASSERT_EQ(Disagreement(false), "");
    {
        PreferenceStore whole(folder / "preferences.db");  // closed before the next fork
        ASSERT_LT(whole.GetInt("Coins"), kStartCoins) << "the script bought nothing";
        ASSERT_GT(whole.GetInt("Stage0Score"), 0) << "the script won nothing";
    }

    int kills = 0, disagreeing = 0;
    auto check = [&](const std::string& when) {
        ++kills;
        const std::string problem = Disagreement();
        if (problem.empty()) return;
        ++disagreeing;
        ADD_FAILURE() << "killed " << when << ": " << problem;
    };
    // Before every file call of the run in turn, until a run makes no more calls.
    for (int call = 1; call < 400 && RunChild(call, {}); ++call)
        check("before file call " + std::to_string(call));
    EXPECT_GT(kills, 4);

    const char* asked = std::getenv("VORNHOLD_KILLS");
    const int randomKills = asked ? std::atoi(asked) : 8;
    std::mt19937 chance(16);
    std::uniform_int_distribution<long long> moment(1, runTime.count());
    // A moment past the child's end kills nothing; it is not counted.
    for (int killed = 0, tries = 0; killed < randomKills && tries < 4 * randomKills; ++tries) {
        const std::chrono::microseconds at(moment(chance));
        if (!RunChild(0, at)) continue;
        ++killed;
        check("after " + std::to_string(at.count()) + " us");
    }
    std::cout << "kills: " << kills << ", disagreeing: " << disagreeing << "\n";
}

}  // namespace
}  // namespace vh::test
