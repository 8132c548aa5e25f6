#pragma once
// Copies an SQLite database's write-ahead log back into the database file on a thread of
// its own, through a connection of its own, so the thread that commits never waits for the
// disk: a checkpoint syncs the log and the database, and the log started over after it
// syncs its header. It lets writers go on meanwhile (SQLite's passive checkpoint) and
// reports nothing; one that fails is tried again at the next request, and closing the
// last connection checkpoints anyway.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace vh {

class WalCheckpointer {
  public:
    // The database must exist and be in WAL mode.
    explicit WalCheckpointer(std::filesystem::path database);
    // Waits for a checkpoint in progress; drops one only asked for.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint soon; returns at once.
    void Request();

  private:
    void Run();
    static void StartLogOver(sqlite3* db);

    std::filesystem::path database_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace vh
