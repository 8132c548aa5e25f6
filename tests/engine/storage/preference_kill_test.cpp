#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/preference_store.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace vh {
namespace {

constexpr int kKeys = 10;

std::string NameOf(int frame) {
    return std::string(static_cast<size_t>(frame % 40), '~') + std::to_string(frame);
}

// The child: frame after frame, sets every key to the frame's number and commits, then
// tells the parent which frame is committed. Runs until it is killed.
[[noreturn]] void WriteFrames(const std::filesystem::path& file, int report) {
    Log::SetEcho(false);
    PreferenceStore store(file);
    for (int frame = store.GetInt("Frame") + 1;; ++frame) {
        for (int k = 0; k < kKeys; ++k) store.SetInt("Key" + std::to_string(k), frame);
        store.SetString("Name", NameOf(frame));
        store.SetInt("Frame", frame);
        store.Commit();
        if (write(report, &frame, sizeof frame) != sizeof frame) _exit(1);
    }
}

// What the store holds, read as another program would (without the checkpoint a closing
// connection makes, so the log keeps growing and the child's checkpoints get killed too).
struct Contents {
    std::string integrity;
    std::vector<int> keys;
    std::string name;
    int frame = -1;
};

Contents Read(const std::filesystem::path& file) {
    Contents c;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW)
            c.integrity = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        sqlite3_prepare_v2(db, "SELECT key, value FROM preferences ORDER BY key", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (key.starts_with("Key")) c.keys.push_back(sqlite3_column_int(s, 1));
            if (key == "Frame") c.frame = sqlite3_column_int(s, 1);
            if (key == "Name") c.name = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return c;
}

TEST(PreferenceStoreKill, AKillAtAnyMomentLosesNothingCommittedAndLeavesTheStoreWhole) {
    test::ScopedTempFolder folder;
    const std::filesystem::path file = folder / "preferences.db";
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    int committed = 0;  // the last frame a child reported committed
    for (int kill = 0; kill < 200; ++kill) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            WriteFrames(file, report[1]);
        }
        close(report[1]);
        // Killed while it writes: after its first commit, at a random moment.
        int frame = 0;
        pollfd first{report[0], POLLIN, 0};  // a writer that hangs fails the test, not ctest
        const bool wrote =
            poll(&first, 1, 10000) == 1 && read(report[0], &frame, sizeof frame) == sizeof frame;
        if (wrote) usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(wrote) << "the writer never committed";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        committed = frame;
        while (read(report[0], &frame, sizeof frame) == sizeof frame) committed = frame;
        close(report[0]);

        const Contents c = Read(file);
        SCOPED_TRACE("kill " + std::to_string(kill) + ", committed frame " +
                     std::to_string(committed));
        ASSERT_EQ(c.integrity, "ok");
        // A commit that was not reported yet may be there too; its frame is whole.
        ASSERT_GE(c.frame, committed);
        ASSERT_LE(c.frame, committed + 1);
        ASSERT_EQ(c.keys, std::vector<int>(kKeys, c.frame));
        ASSERT_EQ(c.name, NameOf(c.frame));
        committed = c.frame;
    }
}

}  // namespace
}  // namespace vh
