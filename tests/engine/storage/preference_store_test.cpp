/*
 * Exercises the preference store on a real SQLite file in a fresh temporary folder. Sets are
 * readable at once but reach the file together, at Commit or when the store closes, so the tests
 * look at the file through separate SQLite connections and by reopening it. The log is the second
 * thing observed: a problem must give exactly one warning, and ordinary use none. Unusable files
 * are produced by the Make functions and run through one parameterised test. The last tests cover
 * foreign values, a lock held elsewhere, read-only use and a store without a file.
 */
#include "engine/storage/preference_store.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "engine/core/log.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace vh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Runs SQL on a database file directly, as another program would.
void ExecuteSql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // Opening creates the file if it is absent, which MakeAnotherDatabase and MakeOtherColumns
    // rely on.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}

// The first column of the first row, as text, read directly.
std::string QuerySql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    std::string out;
    sqlite3_stmt* statement = nullptr;
    // Each step runs only if the one before it worked; a failure, no row or a NULL value all come
    // back as an empty string.
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
        out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // Both calls accept null, so the failure paths need no branches. The statement goes first,
    // because a connection with an open statement refuses to close.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return out;
}

// Gives each test its own folder and an empty log, so that counts of warnings and broken files
// start at zero.
class PreferenceStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }

    // Takes warnings alone, in log order, so messages of other levels do not disturb the counts.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings;
        for (const LogLine& line : Log::Lines()) {
            if (line.level == LogLevel::Warning) warnings.push_back(line.text);
        }
        return warnings;
    }
    // Names in the folder that start with "preferences.db.broken-".
    std::vector<std::string> BrokenFiles() const {
        // Reads the folder anew on each call. Companions that were moved along start with the same
        // prefix and are listed too.
        std::vector<std::string> broken;
        for (const std::string& name : folder.Names()) {
            if (name.starts_with("preferences.db.broken-")) broken.push_back(name);
        }
        return broken;
    }
    // Must stay above file, whose initializer uses it: members are initialized in the order of
    // their declaration.
    test::ScopedTempFolder folder;
    std::filesystem::path file = folder / "preferences.db";
};

TEST_F(PreferenceStoreTest, AbsentKeysReadAsDefaults) {
    PreferenceStore store(file);
    EXPECT_FALSE(store.inMemory());
    EXPECT_EQ(store.GetInt("Coins"), 0);
    EXPECT_EQ(store.GetString("Language"), "");
    EXPECT_FALSE(store.HasKey("Coins"));
    // The reads above must not have created the keys they asked for.
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferenceStoreTest, IntegersAndStringsByKeyWithoutCrossReading) {
    PreferenceStore store(file);
    store.SetInt("Coins", 1250);
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int.
    store.SetInt("Negative", -2147483647 - 1);
    store.SetString("Language", "Deutsch");
    EXPECT_EQ(store.GetInt("Coins"), 1250);
    EXPECT_EQ(store.GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(store.GetString("Language"), "Deutsch");
    EXPECT_TRUE(store.HasKey("Coins"));
    // A key holds one value; reading it as the other type gives that type's default.
    EXPECT_EQ(store.GetString("Coins"), "");
    EXPECT_EQ(store.GetInt("Language"), 0);
    // Setting a string replaces the number under the same key, so the integer is gone afterwards.
    store.SetString("Coins", "many");
    EXPECT_EQ(store.GetInt("Coins"), 0);
    EXPECT_EQ(store.GetString("Coins"), "many");
    // An empty string reads the same as an absent key; HasKey is what tells them apart.
    store.SetString("LastOpened", "");
    EXPECT_TRUE(store.HasKey("LastOpened"));
}

TEST_F(PreferenceStoreTest, ValuesSurviveReopeningInKeyOrder) {
    {
        // There is no Commit in this block: closing the store has to write what is still pending.
        PreferenceStore store(file);
        store.SetString("spearTip", "1_fork");
        store.SetInt("Coins", 10);
        store.SetInt("Coins", 11);
        store.SetInt("DaysInRow", 3);
    }
    PreferenceStore reopened(file);
    // spearTip was set first but comes last by key, and Coins appears once, with its second value.
    EXPECT_THAT(reopened.Entries(),
                ElementsAre(PreferenceEntry{"Coins", 11}, PreferenceEntry{"DaysInRow", 3},
                            PreferenceEntry{"spearTip", "1_fork"}));
    EXPECT_TRUE(Warnings().empty());
}

// What another program reading the file finds under key, -1 for nothing.
int CoinsOnFile(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    int coins = -1;
    // Opened read-only, so looking cannot create or change the file. As a connection of its own it
    // sees just what has been committed.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = 'Coins'", -1, &s,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        coins = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return coins;
}

TEST_F(PreferenceStoreTest, SetsReachTheFileTogetherAtTheCommitAndAreReadAtOnce) {
    PreferenceStore store(file);
    store.SetString("Music", "Stage1");
    store.Commit();
    store.SetInt("Coins", 3);
    store.SetInt("Coins", 4);
    store.SetString("Music", "Stage2");
    EXPECT_EQ(store.GetInt("Coins"), 4);
    EXPECT_EQ(store.GetString("Music"), "Stage2");
    // Entries has to combine the file with the pending sets: Coins is not on the file yet, and
    // Music is there with the older value Stage1.
    EXPECT_THAT(store.Entries(),
                ElementsAre(PreferenceEntry{"Coins", 4}, PreferenceEntry{"Music", "Stage2"}));
    // Nothing is found under Coins, since its two sets still wait for the commit.
    EXPECT_EQ(CoinsOnFile(file), -1);
    // The database is not locked meanwhile: other parts of the game write their tables.
    ExecuteSql(file, "CREATE TABLE reminders (due INTEGER)");
    store.Commit();
    // Of the two sets of Coins, the later one reaches the file.
    EXPECT_EQ(CoinsOnFile(file), 4);
    store.Commit();  // nothing to commit
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(PreferenceStoreTest, KeysAndValuesAreDataNotSql) {
    // The keys hold quotes, a whole SQL statement, the wildcards of LIKE, nothing at all and a
    // zero byte. The explicit length 10 is needed there, as a plain literal would end at the zero
    // byte after "nul".
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "x'); DROP TABLE preferences; --", "%",
        "_",    "",           std::string("nul\0inside", 10),    "Stage0Score",
    };
    {
        PreferenceStore store(file);
        for (size_t i = 0; i < keys.size(); ++i) {
            // Counting from 1 keeps every expected number apart from 0, the answer for a missing
            // key.
            store.SetInt(keys[i], static_cast<int>(i) + 1);
            store.SetString(keys[i] + " text", keys[i]);
        }
    }
    PreferenceStore store(file);
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
        EXPECT_EQ(store.GetString(keys[i] + " text"), keys[i]);
    }
    // True here would mean that the key with the zero byte had been cut short at it.
    EXPECT_FALSE(store.HasKey("nul"));
    // Eight keys with two entries each make 16: no two keys were merged, and the table was not
    // dropped.
    EXPECT_EQ(store.Entries().size(), 2 * keys.size());
}

// Ways a preferences file can be unusable.
void MakeGarbage(const std::filesystem::path& path) {
    // Plain text without the header that starts an SQLite file.
    test::WriteText(path, "these are not the settings you are looking for, not at all");
}
void MakeDamagedPages(const std::filesystem::path& path) {
    {
        PreferenceStore store(path);
        // 400 entries make the file grow well past its first 4096 bytes, so that there is
        // something to damage behind them.
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), "value");
    }
    std::string bytes = test::ReadText(path);
    // The first 4096 bytes stay intact, so the file still starts like a proper database, and the
    // damage, every seventh byte from there on, lies deeper.
    for (size_t i = 4096; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
    test::WriteText(path, bytes);
}
void MakeAnotherDatabase(const std::filesystem::path& path) {
    // A healthy database that has no preferences table.
    ExecuteSql(path, "CREATE TABLE scores (name TEXT, points INTEGER)");
}
void MakeOtherColumns(const std::filesystem::path& path) {
    // The table name is right and the version is set to 1, but the columns are not the key and
    // value the store works with, so neither name nor version proves that a file is usable.
    ExecuteSql(path,
               "CREATE TABLE preferences (name TEXT, number INTEGER); PRAGMA user_version = 1;");
}

// make leaves an unusable file at the path it is given; name becomes part of the test's name.
struct BrokenStoreCase {
    const char* name;
    void (*make)(const std::filesystem::path& path);
};

// Without this, the cases would be numbered instead of named in the test output.
std::string CaseName(const testing::TestParamInfo<BrokenStoreCase>& param) {
    return param.param.name;
}

class BrokenStore : public PreferenceStoreTest,
                    public testing::WithParamInterface<BrokenStoreCase> {};

TEST_P(BrokenStore, IsMovedAsideAndANewStoreStarts) {
    GetParam().make(file);
    // Remembered before the store opens, to be compared with the moved file later.
    const std::string broken = test::ReadText(file);
    {
        PreferenceStore store(file);
        EXPECT_FALSE(store.inMemory());
        EXPECT_EQ(store.GetInt("Coins"), 0);
        store.SetInt("Coins", 5);
    }
    // Exactly one match is required, so the store alone was moved and index 0 below is valid.
    ASSERT_THAT(BrokenFiles(), ElementsAre(StartsWith("preferences.db.broken-")));
    EXPECT_EQ(test::ReadText(folder / BrokenFiles()[0]), broken) << "kept byte for byte";
    // One warning must tell both where the file was and what it is called now.
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_THAT(Warnings()[0], HasSubstr(file.string()));
    EXPECT_THAT(Warnings()[0], HasSubstr(BrokenFiles()[0]));
    // Reopening must find the new store usable; the 5 was written when the store above closed,
    // without a Commit.
    EXPECT_EQ(PreferenceStore(file).GetInt("Coins"), 5);
}

INSTANTIATE_TEST_SUITE_P(PreferenceStore, BrokenStore,
                         testing::Values(BrokenStoreCase{"Garbage", &MakeGarbage},
                                         BrokenStoreCase{"DamagedPages", &MakeDamagedPages},
                                         BrokenStoreCase{"AnotherDatabase", &MakeAnotherDatabase},
                                         BrokenStoreCase{"OtherColumns", &MakeOtherColumns}),
                         CaseName);

TEST_F(PreferenceStoreTest, BrokenStoresNeverOverwriteEachOther) {
    // The rounds can fall within one second, so a name made from the time to the second would not
    // keep them apart.
    for (int round = 0; round < 3; ++round) {
        test::WriteText(file, "garbage " + std::to_string(round));
        // SQLite itself discards a journal it cannot use; one it can is moved with the store.
        test::WriteText(file.string() + "-journal", "journal " + std::to_string(round));
        PreferenceStore store(file);
        EXPECT_FALSE(store.inMemory());
        EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal"));
    }
    std::vector<std::string> contents;
    for (const std::string& name : BrokenFiles()) {
        const std::string text = test::ReadText(folder / name);
        // Moved journals carry the broken prefix too, so the files are told apart by their text.
        if (text.starts_with("garbage")) contents.push_back(text);
    }
    // The order of the names need not be the order of the rounds.
    std::sort(contents.begin(), contents.end());
    EXPECT_THAT(contents, ElementsAre("garbage 0", "garbage 1", "garbage 2"));
}

TEST_F(PreferenceStoreTest, AnUncreatableFileFallsBackToMemory) {
    // A regular file where the folder should be: nothing can be created inside it (this
    // holds even for root, unlike a read-only folder).
    test::WriteText(folder / "not-a-folder", "x");
    const auto inside = folder / "not-a-folder" / "preferences.db";
    PreferenceStore store(inside);
    EXPECT_TRUE(store.inMemory());
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_THAT(Warnings()[0], HasSubstr(inside.string()));
    // The store must stay usable for this run although nothing can be saved.
    store.SetInt("Coins", 7);
    EXPECT_EQ(store.GetInt("Coins"), 7);
    // The file in the way is left as it was, neither replaced nor moved aside.
    EXPECT_EQ(test::ReadText(folder / "not-a-folder"), "x");
}

// Values another program left, of types the store never writes, and whole numbers one
// step past 32 bits: each read as the default with one warning, kept in the file.
TEST_F(PreferenceStoreTest, AValueOfTheWrongTypeReadsAsTheDefaultWithOneWarningAndStays) {
    { PreferenceStore created(file); }
    // 9223372036854775808 is one more than a 64-bit integer can hold, so SQLite stores it as a
    // real number, and the warning for Huge speaks of one. Max and Min are the last values that
    // still fit 32 bits; PastMax and PastMin lie one step beyond.
    ExecuteSql(file,
               "INSERT INTO preferences VALUES ('Coins', 'abc'), ('Real', 1e30), "
               "('Huge', 9223372036854775808), ('Blob', x'00ff'), ('Max', 2147483647), "
               "('PastMax', 2147483648), ('Min', -2147483648), ('PastMin', -2147483649), "
               "('Language', 5)");
    PreferenceStore store(file);
    struct Case {
        const char* key;
        const char* warning;  // "" for a value that reads as it is
    };
    const Case ints[] = {
        {"Coins", "\"Coins\" holds the text 'abc', not a whole number of 32 bits"},
        {"Real", "\"Real\" holds the real number 1.0e+30"},
        {"Huge", "\"Huge\" holds the real number 9.22337203685478e+18"},
        {"Blob", "\"Blob\" holds 2 bytes of binary data"},
        {"PastMax", "\"PastMax\" holds the number 2147483648"},
        {"PastMin", "\"PastMin\" holds the number -2147483649"},
        {"Max", ""},
        {"Min", ""},
    };
    for (const Case& c : ints) {
        SCOPED_TRACE(c.key);
        // Each key starts with an empty log, so the count below is for this key alone.
        Log::Clear();
        const int value = store.GetInt(c.key);
        // The second read must not warn again.
        store.GetInt(c.key);
        if (*c.warning == 0) {
            EXPECT_NE(value, 0);
            EXPECT_TRUE(Warnings().empty());
            continue;
        }
        EXPECT_EQ(value, 0);
        ASSERT_EQ(Warnings().size(), 1u);
        EXPECT_THAT(Warnings()[0], HasSubstr(c.warning));
        EXPECT_THAT(Warnings()[0], HasSubstr("the default is used"));
    }
    EXPECT_EQ(store.GetInt("Max"), 2147483647);
    EXPECT_EQ(store.GetInt("Min"), -2147483647 - 1);
    Log::Clear();
    EXPECT_EQ(store.GetString("Language"), "");
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_THAT(Warnings()[0], HasSubstr("\"Language\" holds the number 5, not text"));

    // Committing another key must leave the unreadable values in the file as they are.
    store.SetInt("Other", 1);
    store.Commit();
    // Type and value are joined in one string, so "textabc" shows that 'abc' is still there and
    // still text.
    EXPECT_EQ(QuerySql(file, "SELECT typeof(value) || value FROM preferences WHERE key = 'Coins'"),
              "textabc");
    EXPECT_EQ(QuerySql(file, "SELECT typeof(value) FROM preferences WHERE key = 'Blob'"), "blob");
}

// A locked store used to hold every commit 2 s on the main thread.
TEST_F(PreferenceStoreTest, ALockHeldByAnotherProgramNeverHoldsACommitAndTheSetsWaitForIt) {
    PreferenceStore store(file);
    store.SetInt("Coins", 1);
    store.Commit();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once, without writing anything, and keeps it until the
    // COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.SetInt("Coins", 5);
    const auto start = std::chrono::steady_clock::now();
    store.Commit();
    // Set between two commits that cannot get through, so both the older and the newer set have to
    // be kept.
    store.SetString("Language", "Deutsch");
    store.Commit();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::milliseconds(1000));
    EXPECT_EQ(store.GetInt("Coins"), 5);
    // Two commits were held up, but the lock is reported once.
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_THAT(Warnings()[0], HasSubstr("locked by another program"));

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // Nothing new was set since: this commit has to write the two sets that were waiting.
    store.Commit();
    EXPECT_EQ(QuerySql(file, "SELECT value FROM preferences WHERE key = 'Coins'"), "5");
    EXPECT_EQ(QuerySql(file, "SELECT value FROM preferences WHERE key = 'Language'"), "Deutsch");
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(PreferenceStoreTest, ReadOnlyAccessReadsTheFileAndWritesNothing) {
    {
        PreferenceStore store(file);
        store.SetInt("Coins", 40);
    }
    // Taken after the first store has closed, so its own files and writes are already part of the
    // picture.
    const auto names = folder.Names();
    const std::string before = test::ReadText(file);
    {
        PreferenceStore store(file, PreferenceStore::Access::ReadOnly);
        EXPECT_TRUE(store.readOnly());
        EXPECT_EQ(store.GetInt("Coins"), 40);
        store.SetInt("Coins", 50);
        store.Commit();
        EXPECT_EQ(store.GetInt("Coins"), 50);  // for this run
    }
    EXPECT_TRUE(Warnings().empty());
    // No journal or other companion file may be left behind either.
    EXPECT_EQ(folder.Names(), names);
    EXPECT_EQ(test::ReadText(file), before);
}

// A folder the game cannot write: as root, the check runs in a child without root's
// rights, which ignore permissions.
TEST_F(PreferenceStoreTest, AFileThatCannotBeWrittenIsReadAndSaysSoOnce) {
    {
        PreferenceStore store(file);
        store.SetInt("Coins", 40);
    }
    // SQLite has to create its journal beside the database, so a folder closed to writing is
    // enough to prevent a commit.
    chmod(folder.path().c_str(), 0555);
    // The block runs in a child process and reports through its exit code: 0 for success, 1 for a
    // failed check, 3 if root's rights could not be given up. The group is changed before the
    // user, since afterwards the right to do so is gone. Leaving by _exit skips the destructors,
    // so the child does not tear down the fixture it shares with the parent.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
            Log::Clear();
            PreferenceStore store(file);
            store.SetInt("Coins", 50);
            store.Commit();
            const bool read = store.readOnly() && store.GetInt("Coins") == 50;
            const bool said = Warnings().size() == 1 &&
                              Warnings()[0].find("cannot be written") != std::string::npos;
            _exit(read && said ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // Makes the folder writable again for the store below and for the cleanup.
    chmod(folder.path().c_str(), 0755);
    PreferenceStore again(file);
    // Still 40: the 50 set in the child lived in its memory and did not reach the file.
    EXPECT_EQ(again.GetInt("Coins"), 40);
}

TEST_F(PreferenceStoreTest, InMemoryStoreWorksAlone) {
    // Without a path the store is in memory by choice, so unlike the fallback for an uncreatable
    // file it gives no warning.
    PreferenceStore store;
    EXPECT_TRUE(store.inMemory());
    store.SetString("Music", "Stage1");
    EXPECT_EQ(store.GetString("Music"), "Stage1");
    EXPECT_TRUE(Warnings().empty());
}

}  // namespace
}  // namespace vh
