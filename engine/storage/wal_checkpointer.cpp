#include "engine/storage/wal_checkpointer.hpp"

#include <sqlite3.h>

#include <string>

namespace vh {

WalCheckpointer::WalCheckpointer(std::filesystem::path database)
    : database_(std::move(database)), thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

// The first write after a complete checkpoint starts the log over and syncs its new
// header; a write of the schema's version number, unchanged, makes it happen here.
void WalCheckpointer::StartLogOver(sqlite3* db) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    sqlite3_stmt* read = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_step(read) == SQLITE_ROW)
        version = sqlite3_column_int(read, 0);
    sqlite3_finalize(read);
    if (version >= 0) {
        std::string write = "PRAGMA user_version = " + std::to_string(version);
        sqlite3_exec(db, write.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void WalCheckpointer::Run() {
    sqlite3* db = nullptr;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return requested_ || stopping_; });
            if (stopping_) break;
            requested_ = false;
        }
        if (!db) {
            if (sqlite3_open_v2(database_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
                SQLITE_OK) {
                sqlite3_close(db);
                db = nullptr;
                continue;
            }
            sqlite3_busy_timeout(db, 2000);
            // A connection takes up the log once it has read the database.
            sqlite3_exec(db, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
        }
        int logged = -1, copied = -1;
        if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) ==
                SQLITE_OK &&
            logged > 0 && copied == logged)
            StartLogOver(db);
    }
    sqlite3_close(db);
}

}  // namespace vh
