#pragma once
// The player's settings: integers and strings by key in an SQLite database. Sets are
// gathered in memory and written in one transaction by Commit() (the game commits at the
// end of every frame), so a frame's settings cost one commit and the database is locked
// only while it commits (other parts of the game keep their own tables in it). The
// database keeps a write-ahead log synced only at checkpoints, which run on a thread of
// their own: a commit waits for no disk, and what was committed survives the game being
// killed (a power cut can lose the last commits, never the store). Reads see the sets
// not committed yet.
//
// Opening never fails: a file that is not a readable store of ours (garbage, corrupted,
// another schema) is renamed to "<file>.broken-<UTC time>" (never deleted) and a new store
// starts in its place; a file that cannot be opened or created at all (read-only folder)
// gives an in-memory store for this run. Both are logged as warnings.
//
// Main thread only.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vh {

class WalCheckpointer;

struct PreferenceEntry {
    std::string key;
    std::variant<int, std::string> value;
    bool operator==(const PreferenceEntry&) const = default;
};

// Rows of another table in the same database that must change together with the settings
// (the save files kept in step with the balances): written inside every commit's
// transaction.
class CommitPartner {
  public:
    virtual ~CommitPartner() = default;
    // True when the next commit has something of the partner's to write.
    virtual bool HasChanges() = 0;
    // Inside the transaction; false rolls the whole commit back.
    virtual bool WriteChanges(sqlite3* db) = 0;
    // After the transaction ended, committed or rolled back.
    virtual void Committed(bool committed) = 0;
};

class PreferenceStore {
  public:
    // A store kept in `file` (created when missing).
    explicit PreferenceStore(const std::filesystem::path& file);
    // A store that lives in memory only.
    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // 0 when the key is absent or holds a string.
    int GetInt(std::string_view key) const;
    // "" when the key is absent or holds an integer.
    std::string GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    // Kept for the next Commit().
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    // Writes the sets made since the last commit in one transaction (none: nothing
    // happens). A failure is logged and those sets are dropped: the stored values stay as
    // they were.
    void Commit();

    // Takes part in every commit from now on; nullptr: none.
    void SetPartner(CommitPartner* partner) { partner_ = partner; }
    // For a partner's own statements (its table, what it reads back); nullptr without a
    // usable database.
    sqlite3* connection() const { return db_; }

    // Every key with its value, in byte order of the keys.
    std::vector<PreferenceEntry> Entries() const;

    // True when nothing reaches the disk (no file given, or the file was unusable).
    bool inMemory() const { return file_.empty(); }
    // The file in use; empty for an in-memory store.
    const std::filesystem::path& file() const { return file_; }

  private:
    enum class OpenOutcome { Ready, Broken, Unavailable };
    OpenOutcome Open(const std::string& location, std::string& problem);
    OpenOutcome PrepareSchema(std::string& problem);
    void KeepLogOnItsOwnThread();
    void OpenInMemory();
    void Close();
    using Value = std::variant<int, std::string>;
    void Store(std::string_view key, Value value);
    bool Write(const std::string& key, const Value& value);
    sqlite3_stmt* FindValue(std::string_view key) const;  // stepped onto the row, or nullptr
    const Value* Pending(std::string_view key) const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
    std::map<std::string, Value, std::less<>> pending_;  // set since the last commit
    std::unique_ptr<WalCheckpointer> checkpointer_;
    CommitPartner* partner_ = nullptr;
};

}  // namespace vh
