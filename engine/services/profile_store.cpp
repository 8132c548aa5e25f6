/*
 * Stores scores and achievement progress through SQLite statements prepared once, at opening, and
 * reused by each call. The constructor steps down until something works: the file for reading and
 * writing, then the same file read-only or, if damaged, a fresh one in its place, and last a
 * database in memory. A statement left null marks what cannot be done, so the public methods test
 * theirs before binding. Both writers end in Run, which steps the statement and decides what is
 * logged.
 */
#include "engine/services/profile_store.hpp"

#include <sqlite3.h>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/broken_file.hpp"
#include "engine/storage/committed_writes.hpp"
#include "engine/storage/read_only_database.hpp"
#include "engine/storage/sqlite_statement.hpp"

namespace vh {
namespace {

// Scores have no unique key: each report is a row of its own, even a repeated one. An achievement
// has one row, found by its id, whose unlocked stays NULL until 100 percent is reported.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, score INTEGER NOT NULL, "
    "reported INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS scores_by_board ON scores (board, score DESC);"
    "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY NOT NULL, "
    "percent REAL NOT NULL, unlocked INTEGER);";

// rowid settles scores equal in both value and time, so their order is the same at every call.
constexpr const char* kTopScores =
    "SELECT score, reported FROM scores WHERE board = ?1 ORDER BY score DESC, reported, rowid "
    "LIMIT ?2";
constexpr const char* kProgress = "SELECT percent, unlocked FROM achievements WHERE id = ?1";

}  // namespace

ProfileStore::ProfileStore(const std::filesystem::path& file) {
    std::string problem;
    if (file.empty()) {
        if (Open(":memory:", problem) != SQLITE_OK)
            Log::Warning("Local profile unavailable: " + problem);
        return;
    }
    // SQLite can open a file that is no database without complaint; the damage shows when the
    // schema step reads it, which is why Open returns one code for all its steps.
    int code = Open(file.string(), problem);
    if (code == SQLITE_OK) return;
    // A failed Open can leave a handle and some statements behind; they must go before db_ is
    // filled again or the file is renamed.
    Close();
    // Only damage is the file's own fault; a lock or a permission says nothing about it.
    const bool broken = (code & 0xFF) == SQLITE_NOTADB || (code & 0xFF) == SQLITE_CORRUPT;
    std::error_code missing;
    if (!broken && std::filesystem::exists(file, missing) && OpenToRead(file) == SQLITE_OK) {
        // A data folder the game cannot write says so once at start.
        if (DataFolder::Writable() || file.parent_path() != DataFolder::Root())
            Log::Warning("Local profile " + file.string() + " cannot be written (" + problem +
                         "); it is read, and new scores and achievements are not kept");
        return;
    }
    Close();
    // The side files move too, since a -wal left behind would sit beside the new database under
    // its name.
    std::filesystem::path movedTo =
        broken ? MoveBrokenFileAside(file, {"-journal", "-wal", "-shm"}) : std::filesystem::path();
    if (!movedTo.empty()) {
        Log::Warning("Local profile " + file.string() + " is unreadable (" + problem +
                     "); moved to " + movedTo.string() + " and started a new one");
        if (Open(file.string(), problem) == SQLITE_OK) return;
        Close();
    }
    Log::Warning("Local profile " + file.string() + " cannot be used (" + problem +
                 "); scores and achievements are kept for this run only");
    if (Open(":memory:", problem) != SQLITE_OK)
        Log::Warning("Local profile unavailable: " + problem);
}

ProfileStore::~ProfileStore() {
    Close();
}

int ProfileStore::Open(const std::string& location, std::string& problem) {
    int code = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr);
    if (code != SQLITE_OK) {
        problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return code;
    }
    // From here on codes carry detail in their upper bits, so tests compare the low byte:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5, SQLITE_BUSY.
    sqlite3_extended_result_codes(db_, 1);
    TellCommittedWrites(db_);
    // Never waits for another program's lock (start-up and reports happen on a frame): a
    // locked file keeps its tables as they are, and a report it blocks is not confirmed.
    // A report is rare and small; a crash may lose the last one, never the file.
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr,
                 nullptr);
    // The achievement statement keeps the highest percent and the first unlock time. Reports of 40
    // at time 1000, 100 at 2000 and 60 at 3000 leave percent 100 and unlocked 2000: the first
    // stores NULL, the second fills it in, and at the third coalesce keeps the stored value.
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {"INSERT INTO scores (board, score, reported) VALUES (?1, ?2, ?3)", &addScore_},
        {kTopScores, &topScores_},
        {"INSERT INTO achievements (id, percent, unlocked) VALUES (?1, ?2, CASE WHEN ?2 >= 100 "
         "THEN ?3 END) ON CONFLICT (id) DO UPDATE SET percent = max(percent, excluded.percent), "
         "unlocked = coalesce(unlocked, excluded.unlocked)",
         &setProgress_},
        {kProgress, &progress_},
    };
    code = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
    if ((code & 0xFF) == SQLITE_BUSY) code = SQLITE_OK;  // the tables are there, or none prepares
    // The first failure skips the rest, so code and sqlite3_errmsg still describe that one.
    for (const auto& [sql, target] : statements)
        if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, sql, -1, target, nullptr);
    if (code != SQLITE_OK) problem = sqlite3_errmsg(db_);
    return code;
}

int ProfileStore::OpenToRead(const std::filesystem::path& file) {
    int code = OpenReadOnlyDatabase(file, &db_);
    for (auto [sql, target] :
         {std::pair{kTopScores, &topScores_}, std::pair{kProgress, &progress_}})
        if (code == SQLITE_OK) code = sqlite3_prepare_v2(db_, sql, -1, target, nullptr);
    return code;  // the writing statements stay unprepared: writes answer false, silently
}

// Statements go first, because sqlite3_close refuses while one is open. Everything is set to null,
// so a second call does nothing and a later Open starts from null.
void ProfileStore::Close() {
    for (sqlite3_stmt** s : {&addScore_, &topScores_, &setProgress_, &progress_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

// These statements return no rows, so SQLITE_DONE is the one success. The first lock warns and
// sets lockReported_, and later locks stay quiet until a write succeeds; other errors are logged
// every time.
bool ProfileStore::Run(sqlite3_stmt* statement, const char* what) {
    if (!statement) return false;
    StatementUse reset{statement};
    const int code = sqlite3_step(statement);
    if (code == SQLITE_DONE) {
        lockReported_ = false;
        return true;
    }
    const bool locked = (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED;
    if (!locked || !lockReported_)
        Log::Warning(std::string("Local profile: ") + what + " not stored: " + sqlite3_errmsg(db_) +
                     (locked ? " (locked by another program; later reports try again)" : ""));
    lockReported_ = lockReported_ || locked;
    return false;
}

bool ProfileStore::AddScore(const std::string& board, int64_t score, int64_t at) {
    if (!addScore_) return false;
    BindText(addScore_, 1, board);
    sqlite3_bind_int64(addScore_, 2, score);
    sqlite3_bind_int64(addScore_, 3, at);
    return Run(addScore_, "score");
}

std::vector<ScoreEntry> ProfileStore::TopScores(const std::string& board, int count) const {
    std::vector<ScoreEntry> out;
    if (!topScores_) return out;
    StatementUse reset{topScores_};
    BindText(topScores_, 1, board);
    sqlite3_bind_int(topScores_, 2, count);
    while (sqlite3_step(topScores_) == SQLITE_ROW)
        out.push_back({sqlite3_column_int64(topScores_, 0), sqlite3_column_int64(topScores_, 1)});
    return out;
}

bool ProfileStore::SetProgress(const std::string& achievement, double percent, int64_t at) {
    if (!setProgress_) return false;
    BindText(setProgress_, 1, achievement);
    sqlite3_bind_double(setProgress_, 2, percent);
    sqlite3_bind_int64(setProgress_, 3, at);
    return Run(setProgress_, "achievement");
}

// An unknown achievement and an unprepared statement both give 0 percent and no unlock time.
AchievementProgress ProfileStore::Progress(const std::string& achievement) const {
    AchievementProgress out;
    if (!progress_) return out;
    StatementUse reset{progress_};
    BindText(progress_, 1, achievement);
    if (sqlite3_step(progress_) == SQLITE_ROW) {
        out.percent = sqlite3_column_double(progress_, 0);
        // Read as an integer, NULL would come out as 0 and pass for an unlock at the epoch.
        if (sqlite3_column_type(progress_, 1) != SQLITE_NULL)
            out.unlockedAt = sqlite3_column_int64(progress_, 1);
    }
    return out;
}

}  // namespace vh
