// The results file survives what a phone does to a game: being killed in the middle of a
// save, a data folder it may not write to, a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/save_records.hpp"
#include "game/progress/levels_manager.hpp"
#include "tests/engine/storage/temp_folder.hpp"
#include "tests/game/progress/stages.hpp"

namespace vh::test {
namespace {

class SaveSurvivalTest : public ::testing::Test {
  protected:
    SaveSurvivalTest() {
        Log::SetEcho(false);
        Log::Clear();
        DataFolder::SetRoot(folder.path());
        SetStages(levels, {30, 30});
    }
    ~SaveSurvivalTest() override { DataFolder::SetRoot({}); }

    // Generation g of the results: the same number in the first and the last level, and
    // g % 7 collected coins in level 30, so a mix of two saves shows.
    void SetGeneration(int g) {
        levels.StoredLevel(1)->levelHighScore = g;
        levels.StoredLevel(60)->levelHighScore = g;
        levels.StoredLevel(30)->coinsInfo = std::make_shared<std::vector<bool>>(g % 7, true);
    }
    // The generation the file holds, or -1 when there is no file; fails the test when the
    // file is not whole.
    int StoredGeneration() {
        auto bytes = ReadFile(folder / "LevelsData.os");
        if (!bytes) return -1;
        auto records = DecodeLevelSaves(*bytes);
        EXPECT_TRUE(records.ok()) << records.error();
        if (!records.ok() || records.value().size() != 60) return -2;
        const int g = records.value()[0].levelHighScore;
        EXPECT_EQ(records.value()[59].levelHighScore, g);
        EXPECT_EQ(records.value()[29].coinsInfo, std::vector<bool>(g % 7, true));
        return g;
    }
    int Temporaries() const {
        int count = 0;
        for (const std::string& name : folder.Names()) count += name.starts_with(".LevelsData");
        return count;
    }

    ScopedTempFolder folder;
    LevelsManager levels;
};

TEST_F(SaveSurvivalTest, AKilledSaveLeavesTheOldOrTheNewResults) {
    std::mt19937 chance(8);
    int last = 0;
    for (int kill = 0; kill < 60; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int g = last + 1;; ++g) {
                SetGeneration(g);
                levels.Save();
            }
        }
        if (kill == 0) {
            // The first child saves once at least, however busy the machine is.
            for (int i = 0; i < 500 && StoredGeneration() < 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const int stored = StoredGeneration();
        ASSERT_GE(stored, last) << "after kill " << kill;
        last = stored;
    }
    EXPECT_GT(last, 0);

    // What the killed saves left behind goes at the next start; the results stay.
    LevelsManager next;
    SetStages(next, {30, 30});
    next.Load();
    EXPECT_EQ(Temporaries(), 0);
    EXPECT_EQ(next.StoredLevel(60)->levelHighScore, last);
}

TEST_F(SaveSurvivalTest, AFullOrReadOnlyDataFolderLeavesTheOldFileAsItWas) {
    enum class Trouble { Full, ReadOnly };
    constexpr int kCannotDropRights = 3;
    for (Trouble trouble : {Trouble::Full, Trouble::ReadOnly}) {
        SCOPED_TRACE(trouble == Trouble::ReadOnly ? "read-only" : "full");
        SetGeneration(1);
        levels.Save();
        const auto old = ReadFile(folder / "LevelsData.os");
        ASSERT_TRUE(old);

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (trouble == Trouble::Full) {
                // The file may not grow past 100 bytes: a disk that fills up mid-save.
                signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{100, 100};
                setrlimit(RLIMIT_FSIZE, &limit);
            } else if (geteuid() == 0) {
                // Root writes anywhere; a user without rights to the folder does not.
                if (setgid(65534) != 0 || setuid(65534) != 0) _exit(kCannotDropRights);
            } else {
                chmod(folder.path().c_str(), 0555);
            }
            Log::Clear();
            SetGeneration(2);
            levels.Save();
            bool said = false;
            for (const LogLine& line : Log::Lines())
                said =
                    said || line.text.find("Cannot save " + (folder / "LevelsData.os").string()) !=
                                std::string::npos;
            _exit(said ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        chmod(folder.path().c_str(), 0700);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == kCannotDropRights) GTEST_SKIP() << "no way to lose write rights";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save said why";
        EXPECT_EQ(ReadFile(folder / "LevelsData.os"), old);
        EXPECT_EQ(Temporaries(), 0);
        EXPECT_EQ(StoredGeneration(), 1);
    }
}

}  // namespace
}  // namespace vh::test
