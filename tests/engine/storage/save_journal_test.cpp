/*
 * Exercises SaveJournal on a real SQLite store in a temporary folder. A save starts with Keep, is
 * answered by Unwritten while it waits, becomes a row of the saves table when the store commits,
 * and reaches its file by the end of Finish, which also drops the row. The tests break this path
 * at different points: file calls that fail, an insert that aborts, a lock held by a second
 * connection, and rows planted by hand. Settings changed beside a save must share its fate in the
 * commit.
 */
#include "engine/storage/save_journal.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>

#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/file_calls.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace vh {
namespace {

using Bytes = std::vector<uint8_t>;

// What Unwritten answers for a file that is to hold `contents`.
std::optional<SaveJournal::Contents> Pending(SaveJournal::Contents contents) {
    // Contents can itself be empty, meaning the file is to be removed. Building the outer optional
    // in place keeps that apart from an empty outer one, which means nothing is waiting.
    return std::optional<SaveJournal::Contents>(std::in_place, std::move(contents));
}

// Every save fails before it reaches the disk, as if the game died first.
class NoDisk : public FileCalls {
  public:
    int MakeTemp(std::string&) override {
        // A caller sees the failure as it would from mkstemp: -1 with the reason in errno.
        errno = EIO;
        return -1;
    }
};

class SaveJournalTest : public ::testing::Test {
  protected:
    SaveJournalTest() {
        Log::SetEcho(false);
        // Lines logged by an earlier test would otherwise satisfy the search for the failed
        // commit's message.
        Log::Clear();
    }
    // The replacement is shared by the process and points at a test's local object, so it must not
    // outlast the test.
    ~SaveJournalTest() override { FileCalls::Use(nullptr); }

    // The rows of the saves table, as "file:bytes" (bytes as their count, or "none").
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(store.connection(), "SELECT file, bytes FROM saves ORDER BY file", -1,
                           &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            // The type is read before the byte count because SQLite leaves it undefined after a
            // conversion. An empty blob is not NULL, so it gives "B.os:0" and not "B.os:none".
            const bool none = sqlite3_column_type(s, 1) == SQLITE_NULL;
            rows.push_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) +
                           std::string(":") +
                           (none ? "none" : std::to_string(sqlite3_column_bytes(s, 1))));
        }
        sqlite3_finalize(s);
        return rows;
    }

    // Declared before the store, so it is destroyed after it: the database is closed by the time
    // its folder is removed.
    test::ScopedTempFolder folder;
    PreferenceStore store{folder / "preferences.db"};
};

TEST_F(SaveJournalTest, ASaveReachesItsFileOnlyAfterTheCommitAndIsReadBackMeanwhile) {
    SaveJournal journal(store, folder.path());
    ASSERT_TRUE(journal.ready());
    journal.Keep("A.os", Bytes{1, 2, 3});
    EXPECT_EQ(journal.Unwritten("A.os"), Pending(Bytes{1, 2, 3}));
    EXPECT_EQ(journal.Unwritten("B.os"), std::nullopt);
    EXPECT_FALSE(ReadFile(folder / "A.os"));

    store.SetInt("Coins", 10);
    store.Commit();
    journal.Finish();
    EXPECT_EQ(ReadFile(folder / "A.os"), Bytes({1, 2, 3}));
    EXPECT_EQ(journal.Unwritten("A.os"), std::nullopt);
    EXPECT_TRUE(Rows().empty()) << "a written file keeps no row";

    journal.Keep("A.os", std::nullopt);
    EXPECT_EQ(journal.Unwritten("A.os"), Pending(std::nullopt));
    // No Commit comes before this, so Finish has to commit the waiting removal itself before
    // carrying it out.
    journal.Finish();
    EXPECT_FALSE(std::filesystem::exists(folder / "A.os"));
}

TEST_F(SaveJournalTest, ASaveCommittedButNotWrittenIsWrittenByTheNextStart) {
    // Outlives the inner journal and stays installed while that is destroyed, so its destructor
    // cannot reach the disk either.
    NoDisk noDisk;
    FileCalls::Use(&noDisk);
    {
        SaveJournal journal(store, folder.path());
        journal.Keep("A.os", Bytes{7});
        journal.Keep("B.os", Bytes{});
        store.SetInt("Coins", 10);
        journal.Finish();
        EXPECT_EQ(Rows(), (std::vector<std::string>{"A.os:1", "B.os:0"}));
        EXPECT_EQ(journal.Unwritten("A.os"), Pending(Bytes{7}));
    }
    FileCalls::Use(nullptr);
    EXPECT_FALSE(ReadFile(folder / "A.os"));

    SaveJournal next(store, folder.path());
    EXPECT_EQ(next.Unwritten("A.os"), Pending(Bytes{7}));  // before it is written
    next.Finish();
    EXPECT_EQ(ReadFile(folder / "A.os"), Bytes({7}));
    // Compared with an empty vector, not just tested for a value: a missing file would give an
    // empty optional and fail here.
    EXPECT_EQ(ReadFile(folder / "B.os"), Bytes());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(store.GetInt("Coins"), 10);
}

TEST_F(SaveJournalTest, ACommitThatFailsDropsTheSavesWithTheSettings) {
    SaveJournal journal(store, folder.path());
    // The trigger needs an existing saves table, so the journal is built first. RAISE(ABORT) fails
    // the row's insert, and the commit with it.
    sqlite3_exec(store.connection(),
                 "CREATE TEMP TRIGGER full BEFORE INSERT ON saves "
                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                 nullptr, nullptr, nullptr);
    journal.Keep("A.os", Bytes{1});
    store.SetInt("Coins", 10);
    journal.Finish();
    EXPECT_FALSE(ReadFile(folder / "A.os"));
    EXPECT_EQ(store.GetInt("Coins"), 0);
    EXPECT_EQ(journal.Unwritten("A.os"), std::nullopt);
    bool said = false;
    for (const LogLine& line : Log::Lines())
        said = said || line.text.find("with the saves of this frame") != std::string::npos;
    EXPECT_TRUE(said);
}

// Another program holding the lock puts the commit off: its saves wait with the settings
// and go in the next commit that gets through.
TEST_F(SaveJournalTest, ACommitPutOffByALockKeepsTheSavesForTheNextOne) {
    SaveJournal journal(store, folder.path());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "preferences.db").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without having to write anything.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    journal.Keep("A.os", Bytes{1});
    store.SetInt("Coins", 10);
    store.Commit();
    EXPECT_EQ(journal.Unwritten("A.os"), Pending(Bytes{1}));
    journal.Keep("B.os", Bytes{2});
    // Put off as well, so two saves from separate commits are now waiting together.
    store.Commit();
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_FALSE(ReadFile(folder / "A.os"));

    journal.Finish();
    EXPECT_EQ(ReadFile(folder / "A.os"), Bytes({1}));
    EXPECT_EQ(ReadFile(folder / "B.os"), Bytes({2}));
    EXPECT_EQ(store.GetInt("Coins"), 10);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(SaveJournalTest, ARowThatNamesAPathOutsideTheFolderIsDropped) {
    { SaveJournal journal(store, folder.path()); }
    // A parent path, a subfolder, the parent itself and an empty name: none is a plain file name
    // inside the folder.
    for (const char* file : {"../escape.os", "sub/A.os", "..", ""}) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(store.connection(),
                           "INSERT INTO saves (file, ticket, bytes) VALUES (?1, 5, x'01')", -1, &s,
                           nullptr);
        sqlite3_bind_text(s, 1, file, -1, SQLITE_STATIC);
        sqlite3_step(s);
        sqlite3_finalize(s);
    }
    SaveJournal journal(store, folder.path());
    journal.Finish();
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape.os"));
    // The store is still open in WAL mode, hence its two side files. Nothing else may appear,
    // neither "sub" nor a file made from the planted byte.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"preferences.db", "preferences.db-shm",
                                                        "preferences.db-wal"}));
}

}  // namespace
}  // namespace vh
