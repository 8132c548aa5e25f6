/*
 * Keeps integer and text settings by key in a SQLite file, and falls back to a read-only or
 * in-memory store when that file cannot be used. Sets go no further than a map of pending values;
 * Commit writes that map, together with a partner's changes, in one transaction. Reads look at the
 * pending map first and at the database second, so a set is visible at once. A null prepared
 * statement tells the other methods that they cannot read or write. Close has to run before
 * another open, because opening overwrites the handle.
 */
#include "engine/storage/preference_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/broken_file.hpp"
#include "engine/storage/committed_writes.hpp"
#include "engine/storage/read_only_database.hpp"
#include "engine/storage/sqlite_statement.hpp"
#include "engine/storage/wal_checkpointer.hpp"

namespace vh {
namespace {

// The script in PrepareSchema that creates the table writes user_version = 1 as a literal, so the
// two must change together.
constexpr int kSchemaVersion = 1;
// How long a read may wait for a lock; a commit during play never waits.
constexpr int kReadWaitMs = 2000;
// Log pages after a commit that ask for a checkpoint (SQLite's own default threshold).
constexpr int kCheckpointPages = 1000;

// Corruption and foreign files are the store's own fault: they are moved aside. Anything
// else (locks, permissions, I/O) says nothing about the file's content.
bool MeansBroken(int code) {
    // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xFF gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

PreferenceStore::PreferenceStore() {
    OpenInMemory();
}

// Tries the file first and ends with an in-memory store if nothing better works. A broken file is
// moved aside and opened anew once; a file that is merely unavailable stays where it is and is
// tried again for reading. With Access::ReadOnly the file is not moved aside, whatever is wrong
// with it.
PreferenceStore::PreferenceStore(const std::filesystem::path& file, Access access) {
    std::string problem;
    if (access == Access::ReadOnly) {
        if (OpenReadOnly(file, problem) == OpenOutcome::Ready) {
            file_ = file;
            readOnly_ = true;
            return;
        }
        // A failed open can leave a handle and a prepared statement behind; OpenInMemory would
        // overwrite them without releasing them.
        Close();
        OpenInMemory();
        return;
    }
    OpenOutcome outcome = Open(file.string(), problem);
    if (outcome == OpenOutcome::Broken) {
        // The connection has to let go of the file before it is renamed; Windows refuses to move a
        // file that SQLite holds open.
        Close();
        // A journal left beside the new store would be played back into it.
        const std::filesystem::path movedTo =
            MoveBrokenFileAside(file, {"-journal", "-wal", "-shm"});
        if (movedTo.empty()) {
            Log::Warning("Preferences " + file.string() + " are unreadable (" + problem +
                         ") and cannot be moved aside; settings will not be kept this run");
            // Leads to the in-memory store below; the read-only attempt belongs to the other
            // branch and is skipped for a broken file.
            outcome = OpenOutcome::Unavailable;
        } else {
            Log::Warning("Preferences " + file.string() + " are unreadable (" + problem +
                         "); moved to " + movedTo.string() + " and started a new store");
            outcome = Open(file.string(), problem);
            if (outcome != OpenOutcome::Ready) {
                Log::Warning("Cannot start new preferences " + file.string() + " (" + problem +
                             "); settings will not be kept this run");
            }
        }
    } else if (outcome == OpenOutcome::Unavailable) {
        Close();
        std::string readProblem;
        std::error_code missing;
        // The overload with an error code does not throw; a path that cannot be examined counts as
        // missing.
        if (std::filesystem::exists(file, missing) &&
            OpenReadOnly(file, readProblem) == OpenOutcome::Ready) {
            Log::Warning("Preferences " + file.string() + " cannot be written (" + problem +
                         "); they are read, and changes will not be kept this run");
            file_ = file;
            readOnly_ = true;
            return;
        }
        Log::Warning("Cannot open preferences " + file.string() + " (" + problem +
                     "); settings will not be kept this run");
    }
    if (outcome != OpenOutcome::Ready) {
        Close();
        OpenInMemory();
        return;
    }
    // Set before KeepLogOnItsOwnThread, which passes the path to the checkpointer.
    file_ = file;
    // Reads are never held up by another program's write lock in the write-ahead log; a
    // rare moment of its recovery is worth a wait rather than a default read.
    sqlite3_busy_timeout(db_, kReadWaitMs);
    // SQLite opens a write-protected file for reading even when asked for read and write, so a
    // Ready outcome does not prove that commits can work. With readOnly_ set, Commit returns early
    // and sets stay in pending_, where reads still find them.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        Log::Warning("Preferences " + file.string() + " are read-only; changes will not be kept");
        readOnly_ = true;
        return;
    }
    KeepLogOnItsOwnThread();
}

PreferenceStore::~PreferenceStore() {
    // The game is ending, no frame waits: a lock held by another program gets a while.
    commitWaitMs_ = kReadWaitMs;
    Commit();
    // Commit puts the batch back into pending_ when it meets a lock and drops it on other errors,
    // so what remains here in a writable store was held up by a lock.
    if (!pending_.empty() && !readOnly_ && insert_)
        Log::Warning(std::to_string(pending_.size()) + " setting(s) not stored in " +
                     file_.string() + ": it stayed locked by another program");
    // Goes after the last Commit, because the log hook holds a raw pointer to the checkpointer and
    // a commit would still call it.
    checkpointer_.reset();
    Close();
}

// Asks the connection which journal mode it really has, since the switch in PrepareSchema ignores
// failure. A failed query leaves the mode null and counts as no write-ahead log.
void PreferenceStore::KeepLogOnItsOwnThread() {
    const char* mode = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // Compared before the finalize below, which frees the text that mode points to.
    const bool wal = mode && std::string_view(mode) == "wal";
    sqlite3_finalize(statement);
    if (!wal) return;  // a file system without shared memory keeps the rollback journal
    checkpointer_ = std::make_unique<WalCheckpointer>(file_);
    // Replaces SQLite's own checkpoints after commits, which would run on this thread.
    sqlite3_wal_hook(
        db_,
        [](void* checkpointer, sqlite3*, const char*, int pages) {
            // The count is the length of the whole log, not of this commit: a log of 990 pages
            // that grows by 12 reaches 1002 and triggers a request. Later commits ask again until
            // the log starts over.
            if (pages >= kCheckpointPages) static_cast<WalCheckpointer*>(checkpointer)->Request();
            // Another code would make the statement that committed report an error, and Commit
            // would treat stored settings as failed.
            return SQLITE_OK;
        },
        checkpointer_.get());
}

// Expects a closed store. If even this fails, the statements stay null: reads give defaults and
// Store discards what it is given.
void PreferenceStore::OpenInMemory() {
    std::string problem;
    if (Open(":memory:", problem) != OpenOutcome::Ready) {
        Log::Warning("Cannot start an in-memory preference store: " + problem);
        Close();
    }
}

// On failure the handle and some statements may remain, so the caller must Close before it opens
// anything else.
PreferenceStore::OpenOutcome PreferenceStore::Open(const std::string& location,
                                                   std::string& problem) {
    const int opened = sqlite3_open_v2(location.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        // SQLite normally hands back a handle even when opening fails, and it holds the fuller
        // message; without one, the bare code has to do.
        problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
        return OpenOutcome::Unavailable;
    }
    // Codes can now carry detail above the low byte, which is why MeansBroken and Commit mask
    // them.
    sqlite3_extended_result_codes(db_, 1);
    TellCommittedWrites(db_);
    // No waiting for a lock: a locked store is retried at later commits instead.
    sqlite3_busy_timeout(db_, 0);
    return PrepareSchema(problem);
}

// Reports each failure as Unavailable, so a file opened this way is not judged broken. insert_
// stays null, which keeps Commit from writing.
PreferenceStore::OpenOutcome PreferenceStore::OpenReadOnly(const std::filesystem::path& file,
                                                           std::string& problem) {
    const int opened = OpenReadOnlyDatabase(file, &db_);
    if (opened != SQLITE_OK) {
        problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(opened);
        return OpenOutcome::Unavailable;
    }
    sqlite3_stmt* statement = nullptr;
    // Stands in for the schema check: preparing fails when the table or one of the two columns is
    // missing.
    const int code = sqlite3_prepare_v3(db_, "SELECT value FROM preferences WHERE key = ?1", -1,
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) {
        problem = sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        return OpenOutcome::Unavailable;
    }
    select_ = statement;
    return sqlite3_prepare_v3(db_, "SELECT key, value FROM preferences ORDER BY key", -1,
                              SQLITE_PREPARE_PERSISTENT, &all_, nullptr) == SQLITE_OK
               ? OpenOutcome::Ready
               : OpenOutcome::Unavailable;
}

// Decides whether the file is a new store, an existing one or something foreign, and changes it
// only after that. The order matters: integrity first, then version and object count, then the
// journal mode, and last the statements, which need the table to exist.
PreferenceStore::OpenOutcome PreferenceStore::PrepareSchema(std::string& problem) {
    // Reads the message of the latest call on the connection, so it must run before another
    // statement replaces it.
    auto failure = [&](int code) {
        problem = sqlite3_errmsg(db_);
        return MeansBroken(code) ? OpenOutcome::Broken : OpenOutcome::Unavailable;
    };
    // Runs one statement and hands each row to `row`.
    auto query = [&](const char* sql, auto&& row) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        // Starts on the OK of a successful prepare and goes on while rows arrive; DONE or an error
        // ends it. DONE is turned into SQLITE_OK below so callers test for one value.
        while (code == SQLITE_OK || code == SQLITE_ROW) {
            code = sqlite3_step(statement);
            if (code == SQLITE_ROW) row(statement);
        }
        sqlite3_finalize(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    };

    std::string check;
    // A sound file yields the single row "ok", a damaged one a row per problem, of which the first
    // is kept for the log. A file that is no database at all fails here with SQLITE_NOTADB.
    int code = query("PRAGMA quick_check", [&](sqlite3_stmt* s) {
        if (check.empty()) check = ColumnText(s, 0);
    });
    if (code != SQLITE_OK) return failure(code);
    if (check != "ok") {
        problem = "integrity check: " + check;
        return OpenOutcome::Broken;
    }

    int version = -1, objects = 0;
    code =
        query("PRAGMA user_version", [&](sqlite3_stmt* s) { version = sqlite3_column_int(s, 0); });
    if (code == SQLITE_OK) {
        code = query("SELECT count(*) FROM sqlite_master",
                     [&](sqlite3_stmt* s) { objects = sqlite3_column_int(s, 0); });
    }
    if (code != SQLITE_OK) return failure(code);

    // The write-ahead log: a commit then syncs nothing, checkpoints sync the log and the
    // store. Only once the file is known to be ours (a foreign one is kept byte for byte).
    // A store that cannot change its mode (read-only) keeps the one it has.
    auto useLog = [&](bool fresh) {
        // Nothing in a new store can be lost: no syncs while it switches to the log.
        if (fresh) sqlite3_exec(db_, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr,
                     nullptr, nullptr);
    };
    // A new file has version 0 and no objects. A foreign database with version 0 and three tables
    // fails both tests and is reported as broken below, without having been altered.
    if (version == 0 && objects == 0) {
        useLog(true);
        // The version is part of the transaction, so a table without its version number cannot be
        // left behind. The value column has no declared type, so SQLite stores numbers as numbers
        // and text as text, which the type checks in the getters rely on.
        code = sqlite3_exec(db_,
                            "BEGIN;"
                            "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT "
                            "NULL) WITHOUT ROWID;"
                            "PRAGMA user_version = 1;"
                            "COMMIT;",
                            nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            // Taken before the rollback, which would replace the error message.
            const OpenOutcome outcome = failure(code);
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return outcome;
        }
    } else if (version == kSchemaVersion) {
        std::string columns;
        // Columns 1 and 5 of table_info are the name and the position in the primary key. An
        // additional column "note" would give "key:1 value:0 note:0 " and fail the comparison; a
        // missing table gives an empty string and fails too.
        code = query("PRAGMA table_info(preferences)", [&](sqlite3_stmt* s) {
            columns += ColumnText(s, 1) + ":" + std::to_string(sqlite3_column_int(s, 5)) + " ";
        });
        if (code != SQLITE_OK) return failure(code);
        if (columns != "key:1 value:0 ") {
            problem = "unexpected table layout";
            return OpenOutcome::Broken;
        }
        useLog(false);
        // Starts the log now (its header is synced once), not in the first commit of a frame.
        const std::string sameVersion = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
        // The result is ignored: if the store is locked right now, it can still be opened and the
        // log starts with a later write.
        sqlite3_exec(db_, sameVersion.c_str(), nullptr, nullptr, nullptr);
    } else {
        problem = "not a preference store (schema version " + std::to_string(version) + ")";
        return OpenOutcome::Broken;
    }

    const char* const statements[] = {
        "SELECT value FROM preferences WHERE key = ?1",
        "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)",
        "SELECT key, value FROM preferences ORDER BY key",
    };
    // Paired with the SQL above by index, so both lists must keep the same order.
    sqlite3_stmt** targets[] = {&select_, &insert_, &all_};
    for (size_t i = 0; i < std::size(targets); ++i) {
        code = sqlite3_prepare_v3(db_, statements[i], -1, SQLITE_PREPARE_PERSISTENT, targets[i],
                                  nullptr);
        if (code != SQLITE_OK) return failure(code);
    }
    return OpenOutcome::Ready;
}

// Finalizes first, because sqlite3_close refuses to close a connection that still has statements.
// Null handles are accepted, so it can follow a half-finished open or an earlier Close.
void PreferenceStore::Close() {
    for (sqlite3_stmt** statement : {&select_, &insert_, &all_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

// Returns select_ itself, standing on the found row, and does not reset it. Callers hold a
// StatementUse around the call and read the row within that scope.
sqlite3_stmt* PreferenceStore::FindValue(std::string_view key) const {
    if (!select_) return nullptr;
    BindText(select_, 1, key);
    const int code = sqlite3_step(select_);
    if (code == SQLITE_ROW) return select_;
    // A failed read is logged and then looks like a missing key, so the caller falls back to its
    // default.
    if (code != SQLITE_DONE) {
        Log::Warning("Cannot read preference \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
    }
    return nullptr;
}

// The pointer is valid until pending_ changes.
const PreferenceStore::Value* PreferenceStore::Pending(std::string_view key) const {
    auto it = pending_.find(key);
    return it != pending_.end() ? &it->second : nullptr;
}

// Warns once per key, as a getter may ask for the same key again and again. The row must still be
// current, because the found value is read from it.
void PreferenceStore::ReportWrongType(std::string_view key, sqlite3_stmt* row,
                                      const char* wanted) const {
    if (!wrongTypeReported_.emplace(key).second) return;
    std::string found;
    switch (sqlite3_column_type(row, 0)) {
        case SQLITE_INTEGER:
            found = "the number " + std::to_string(sqlite3_column_int64(row, 0));
            break;
        case SQLITE_FLOAT:
            found = "the real number " + ColumnText(row, 0);
            break;
        case SQLITE_TEXT: {
            constexpr size_t kShown = 40;
            std::string text = ColumnText(row, 0);
            // The length is in bytes: a text of 50 is cut to its first 40 and "...".
            if (text.size() > kShown) text = text.substr(0, kShown) + "...";
            found = "the text '" + text + "'";
            break;
        }
        default:
            found = std::to_string(sqlite3_column_bytes(row, 0)) + " bytes of binary data";
    }
    Log::Warning("Preference \"" + std::string(key) + "\" holds " + found + ", not " + wanted +
                 "; the default is used");
}

// A pending value of the other type gives 0 without a warning; a stored one is reported.
int PreferenceStore::GetInt(std::string_view key) const {
    if (const Value* v = Pending(key))
        return std::holds_alternative<int>(*v) ? std::get<int>(*v) : 0;
    StatementUse use(select_);
    sqlite3_stmt* row = FindValue(key);
    if (!row) return 0;
    if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(row, 0);
        // SQLite integers have 64 bits: 3000000000 is a valid stored number but exceeds
        // 2147483647, so it is reported and read as 0 instead of being cut.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
    }
    ReportWrongType(key, row, "a whole number of 32 bits");
    return 0;
}

std::string PreferenceStore::GetString(std::string_view key) const {
    if (const Value* v = Pending(key))
        return std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string();
    StatementUse use(select_);
    sqlite3_stmt* row = FindValue(key);
    if (!row) return {};
    // The type is tested first because SQLite would convert a number to text on request; a stored
    // 5 is reported, not returned as "5".
    if (sqlite3_column_type(row, 0) == SQLITE_TEXT) return ColumnText(row, 0);
    ReportWrongType(key, row, "text");
    return {};
}

// Says nothing about the type: a key that holds text exists, yet GetInt gives 0 for it.
bool PreferenceStore::HasKey(std::string_view key) const {
    if (Pending(key)) return true;
    StatementUse use(select_);
    return FindValue(key) != nullptr;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

// A later set of the same key replaces the earlier one, so a commit writes just the last value. A
// read-only store takes sets too, and they last for this run.
void PreferenceStore::Store(std::string_view key, Value value) {
    if (insert_ || readOnly_) pending_.insert_or_assign(std::string(key), std::move(value));
}

// Must run inside the transaction Commit has opened. On false, Commit takes the reason from the
// connection's last error.
bool PreferenceStore::Write(const std::string& key, const Value& value) {
    StatementUse use(insert_);
    BindText(insert_, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int64(insert_, 2, *number);
    } else {
        BindText(insert_, 2, std::get<std::string>(value));
    }
    return sqlite3_step(insert_) == SQLITE_DONE;
}

// Stores the pending settings and the partner's changes together or not at all. A lock keeps both
// for a later try; another error gives the batch up.
void PreferenceStore::Commit() {
    const bool partnerChanges = partner_ && partner_->HasChanges();
    if ((pending_.empty() && !partnerChanges) || readOnly_ || !insert_) return;
    std::map<std::string, Value, std::less<>> batch;
    batch.swap(pending_);
    sqlite3_busy_timeout(db_, commitWaitMs_);
    // Takes the write lock up front, so a lock held by another program normally shows here, before
    // the batch is written.
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = batch.begin(); code == SQLITE_OK && it != batch.end(); ++it)
        code = Write(it->first, it->second) ? SQLITE_OK : sqlite3_extended_errcode(db_);
    if (code == SQLITE_OK && partnerChanges && !partner_->WriteChanges(db_))
        code = sqlite3_extended_errcode(db_);
    if (code == SQLITE_OK) code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db_, kReadWaitMs);
    if (code == SQLITE_OK) {
        if (partnerChanges) partner_->Committed(true);
        if (lockReported_) Log::Info("Preferences " + file_.string() + " are free again; stored");
        lockReported_ = false;
        return;
    }
    // Copied before the rollback overwrites it. If BEGIN itself failed, the rollback has nothing
    // to undo and its error is ignored.
    const std::string error = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    const int primary = code & 0xFF;
    // merge moves over just the keys pending_ lacks: with volume 5 in the batch and volume 7 set
    // since, 7 stays.
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        // Kept for the next commit, the partner's too; what was set since is newer and stays.
        pending_.merge(batch);
        if (partnerChanges) partner_->Postponed();
        // One warning per period of locking; the first commit that succeeds afterwards reports the
        // release and clears the flag.
        if (!lockReported_)
            Log::Warning("Preferences " + file_.string() + " are locked by another program (" +
                         error + "); settings are kept and stored once it lets go");
        lockReported_ = true;
        return;
    }
    // The batch can be empty here when the partner alone had changes. It is not put back, so a
    // setting that cannot be stored does not fail again at each commit.
    Log::Warning("Cannot store " + std::to_string(batch.size()) + " preference(s)" +
                 (batch.empty() ? std::string() : ", \"" + batch.begin()->first + "\" among them") +
                 (partnerChanges ? " with the saves of this frame: " : ": ") + error);
    if (partnerChanges) partner_->Committed(false);
}

// Lists the stored rows overlaid with the pending sets, in key order, so the result matches what
// the getters see before a commit.
std::vector<PreferenceEntry> PreferenceStore::Entries() const {
    std::vector<PreferenceEntry> entries;
    if (!all_) return entries;
    {
        StatementUse use(all_);
        int code = SQLITE_ROW;
        while ((code = sqlite3_step(all_)) == SQLITE_ROW) {
            PreferenceEntry entry{ColumnText(all_, 0), 0};
            if (sqlite3_column_type(all_, 1) == SQLITE_INTEGER) {
                entry.value = static_cast<int>(sqlite3_column_int64(all_, 1));
            } else {
                entry.value = ColumnText(all_, 1);
            }
            entries.push_back(std::move(entry));
        }
        if (code != SQLITE_DONE) {
            Log::Warning(std::string("Cannot list preferences: ") + sqlite3_errmsg(db_));
        }
    }
    // The sets not committed yet, in their places.
    for (const auto& [key, value] : pending_) {
        // The search needs one order on both sides: SQLite's default collation compares bytes, as
        // std::string does. With rows a and c, a pending b goes in before c, while a pending c
        // replaces the value in place.
        auto at = std::lower_bound(
            entries.begin(), entries.end(), key,
            [](const PreferenceEntry& e, const std::string& k) { return e.key < k; });
        if (at != entries.end() && at->key == key)
            at->value = value;
        else
            entries.insert(at, PreferenceEntry{key, value});
    }
    return entries;
}

}  // namespace vh
