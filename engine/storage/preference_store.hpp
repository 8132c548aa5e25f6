#pragma once
// The player's settings: integers and strings by key in an SQLite database. Sets are
// gathered into one transaction until Commit() (the game commits at the end of every
// frame), so a frame's settings cost one commit. The database keeps a write-ahead log
// synced only at checkpoints, which run on a thread of their own: a commit waits for no
// disk, and what was committed survives the game being killed (a power cut can lose the
// last commits, never the store). Reads see uncommitted sets.
//
// Opening never fails: a file that is not a readable store of ours (garbage, corrupted,
// another schema) is renamed to "<file>.broken-<UTC time>" (never deleted) and a new store
// starts in its place; a file that cannot be opened or created at all (read-only folder)
// gives an in-memory store for this run. Both are logged as warnings.
//
// Main thread only.
#include <filesystem>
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
    // Store in the transaction Commit() ends; a failure is logged and the stored value
    // stays as it was.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    // Commits the sets made since the last commit (none: nothing happens). A failure is
    // logged and those sets are undone.
    void Commit();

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
    void Store(std::string_view key, std::variant<int, std::string_view> value);
    sqlite3_stmt* FindValue(std::string_view key) const;  // stepped onto the row, or nullptr

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    sqlite3_stmt* all_ = nullptr;
    bool inTransaction_ = false;
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace vh
