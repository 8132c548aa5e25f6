#pragma once
// What the desktop's local profile keeps: every score reported to a leaderboard and the
// progress of each achievement, in an SQLite file of the data folder (or in memory).
// A file that is not ours or is damaged is moved aside and a new one started; one that
// cannot be opened at all leaves the profile in memory for the run. Another program's lock
// is never waited for: what it blocks is not stored (one warning until a write gets
// through), and the caller may report again. A file that exists but cannot be written is
// read as it is. Main thread only.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vh {

struct ScoreEntry {
    int64_t score = 0;
    int64_t reportedAt = 0;  // Unix seconds
};

struct AchievementProgress {
    double percent = 0;
    std::optional<int64_t> unlockedAt;  // Unix seconds when it first reached 100
};

class ProfileStore {
  public:
    // An empty path keeps the profile in memory.
    explicit ProfileStore(const std::filesystem::path& file);
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // False (logged) when it could not be stored.
    bool AddScore(const std::string& board, int64_t score, int64_t at);
    // Best first; equal scores by the earlier report.
    std::vector<ScoreEntry> TopScores(const std::string& board, int count) const;
    // Progress never goes down; the unlock time is the first one.
    bool SetProgress(const std::string& achievement, double percent, int64_t at);
    AchievementProgress Progress(const std::string& achievement) const;

  private:
    // An SQLite result code; SQLITE_OK when every statement is ready.
    int Open(const std::string& location, std::string& problem);
    // Only the reading statements, on a file opened read-only; an SQLite result code.
    int OpenToRead(const std::filesystem::path& file);
    void Close();
    bool Run(sqlite3_stmt* statement, const char* what);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* addScore_ = nullptr;
    sqlite3_stmt* topScores_ = nullptr;
    sqlite3_stmt* setProgress_ = nullptr;
    sqlite3_stmt* progress_ = nullptr;
    bool lockReported_ = false;
};

}  // namespace vh
