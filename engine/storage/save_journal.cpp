/*
 * Carries save files through the settings' transaction and on to the disk. Contents move from
 * kept_ (handed in) to committing_ (written by WriteChanges) to unwritten_ (committed and queued
 * with the writer); the writer's finished tickets then fill written_, the rows to delete. A ticket
 * ties a row, its queued write and its copy in memory together, so word of an older write never
 * removes a newer row.
 */
#include "engine/storage/save_journal.hpp"

#include <sqlite3.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/process_wide.hpp"

namespace vh {
namespace {

SaveJournal*& Current() {
    static ProcessWide<SaveJournal*> journal{nullptr};
    return *journal;
}

// Only a plain name in the data folder: a row can never point the writer elsewhere.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// One statement, run once with its parameters bound by `bind`; rows go to `row`.
template <class Bind, class Row>
bool Run(sqlite3* db, const char* sql, Bind&& bind, Row&& row) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        bind(statement);
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    }
    // Does nothing for the null statement that a failed prepare leaves.
    sqlite3_finalize(statement);
    return code == SQLITE_DONE;
}

bool Run(sqlite3* db, const char* sql, auto&& bind) {
    return Run(db, sql, bind, [](sqlite3_stmt*) {});
}

}  // namespace

// A store in "x.db" has the writer sync "x.db-wal" before each file; an in-memory store gives an
// empty path, which turns that sync off.
SaveJournal::SaveJournal(PreferenceStore& store, std::filesystem::path folder)
    : store_(store),
      folder_(std::move(folder)),
      writer_(store.file().empty() ? std::filesystem::path()
                                   : std::filesystem::path(store.file().string() + "-wal")) {
    sqlite3* db = store_.connection();
    ready_ = db && sqlite3_exec(db,
                                "CREATE TABLE IF NOT EXISTS saves (file TEXT PRIMARY KEY NOT "
                                "NULL, ticket INTEGER NOT NULL, bytes BLOB) WITHOUT ROWID",
                                nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ready_) return;
    store_.SetPartner(this);
    // Only queues the writes. The rows stay in the table until the writer reports their tickets
    // and a later commit deletes them.
    Replay();
}

SaveJournal::~SaveJournal() {
    // A journal that is not ready never registered itself, so it leaves the store's partner alone.
    if (ready_) store_.SetPartner(nullptr);
    if (Current() == this) Current() = nullptr;
}

void SaveJournal::Replay() {
    Run(
        store_.connection(), "SELECT file, ticket, bytes FROM saves ORDER BY ticket",
        [](sqlite3_stmt*) {},
        [this](sqlite3_stmt* s) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            std::string file(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
            const auto ticket = static_cast<uint64_t>(sqlite3_column_int64(s, 1));
            // Numbering goes on above the highest ticket found: rows 7 and 9 leave nextTicket_ at
            // 10, so a new ticket never matches a row of the last run.
            nextTicket_ = std::max(nextTicket_, ticket + 1);
            if (!IsPlainFileName(file)) {
                Log::Warning("Saves: a row names \"" + file + "\", not a file of the data " +
                             "folder; dropped");
                // Never handed to the writer: the row goes straight to the deletions of the next
                // commit.
                written_.emplace_back(file, ticket);
                return;
            }
            Contents contents;
            // NULL stands for a file to remove. An empty blob is an empty file: its pointer may be
            // null, but the range of length 0 still gives an engaged, empty vector.
            if (sqlite3_column_type(s, 2) != SQLITE_NULL) {
                const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(s, 2));
                contents.emplace(bytes, bytes + sqlite3_column_bytes(s, 2));
            }
            Log::Info("Saves: " + file + " as the last run left it committed, now written");
            writer_.Write(folder_ / file, contents, ticket);
            unwritten_[file] = {ticket, std::move(contents)};
        });
}

void SaveJournal::Keep(const std::string& fileName, Contents contents) {
    kept_[fileName] = std::move(contents);
}

std::optional<SaveJournal::Contents> SaveJournal::Unwritten(const std::string& fileName) const {
    // kept_ is looked up first because it is newer than anything committed. The result has two
    // levels: an empty outer optional means read the disk, an engaged one holding none means the
    // file is to be gone.
    if (auto it = kept_.find(fileName); it != kept_.end()) return it->second;
    if (auto it = unwritten_.find(fileName); it != unwritten_.end()) return it->second.contents;
    return std::nullopt;
}

void SaveJournal::Finish() {
    // The order matters: the first commit stores the kept files and queues their writes, Flush
    // waits for them, and the second commit picks up their tickets and deletes the rows.
    store_.Commit();
    writer_.Flush();
    store_.Commit();
}

void SaveJournal::Use(SaveJournal* journal) {
    Current() = journal;
}

SaveJournal* SaveJournal::InUse() {
    return Current();
}

void SaveJournal::NoteWritten() {
    for (uint64_t ticket : writer_.TakeWritten()) {
        // A file committed again since keeps its row for the newer bytes.
        auto row = std::find_if(unwritten_.begin(), unwritten_.end(), [ticket](const auto& entry) {
            return entry.second.ticket == ticket;
        });
        // Say ticket 5 is reported after the file was committed again as 8: unwritten_ holds 8,
        // nothing matches 5, and the row waits for 8.
        if (row == unwritten_.end()) continue;
        written_.emplace_back(row->first, ticket);
        unwritten_.erase(row);
    }
}

bool SaveJournal::HasChanges() {
    // More than a query: it collects the finished tickets first, so that files written since the
    // last commit are reason enough for a new one.
    NoteWritten();
    return !kept_.empty() || !written_.empty();
}

bool SaveJournal::WriteChanges(sqlite3* db) {
    committing_.clear();
    // Named references, not structured bindings: clang 14 (the fuzz build) cannot capture
    // those in the lambdas below.
    for (auto& entry : kept_) {
        const std::string& file = entry.first;
        const Contents& contents = entry.second;
        // Not taken back when the commit fails; a gap in the numbers does no harm, a ticket used
        // twice would.
        const uint64_t ticket = nextTicket_++;
        const bool stored = Run(
            db, "INSERT OR REPLACE INTO saves (file, ticket, bytes) VALUES (?1, ?2, ?3)",
            [&](sqlite3_stmt* s) {
                sqlite3_bind_text(s, 1, file.data(), static_cast<int>(file.size()), SQLITE_STATIC);
                sqlite3_bind_int64(s, 2, static_cast<sqlite3_int64>(ticket));
                if (contents && contents->empty())
                    sqlite3_bind_zeroblob(s, 3, 0);  // a null pointer would bind NULL
                else if (contents)
                    sqlite3_bind_blob(s, 3, contents->data(), static_cast<int>(contents->size()),
                                      SQLITE_STATIC);
            });
        if (!stored) return false;
        committing_[file] = {ticket, contents};
    }
    // Runs after the inserts and matches on the ticket too. If a file written as 5 was just stored
    // again as 8, the delete for 5 finds no row, still succeeds, and the new bytes stay.
    for (const auto& entry : written_) {
        const std::string& file = entry.first;
        const uint64_t ticket = entry.second;
        const bool dropped =
            Run(db, "DELETE FROM saves WHERE file = ?1 AND ticket = ?2", [&](sqlite3_stmt* s) {
                sqlite3_bind_text(s, 1, file.data(), static_cast<int>(file.size()), SQLITE_STATIC);
                sqlite3_bind_int64(s, 2, static_cast<sqlite3_int64>(ticket));
            });
        if (!dropped) return false;
    }
    return true;
}

void SaveJournal::Committed(bool committed) {
    // Like the settings of a failed commit, its saves are dropped: the files stay as the
    // last commit left them. Rows of written files go at the next commit instead.
    kept_.clear();
    if (!committed) {
        committing_.clear();
        return;
    }
    written_.clear();
    for (auto& [file, row] : committing_) {
        // Handed over only now that the transaction has ended, so no file is written for a commit
        // that was rolled back. The contents are copied here because the row itself moves to
        // unwritten_, where Unwritten reads it.
        writer_.Write(folder_ / file, row.contents, row.ticket);
        unwritten_[file] = std::move(row);
    }
    committing_.clear();
}

void SaveJournal::Postponed() {
    // Still kept: the next commit writes them again, under new tickets.
    committing_.clear();
}

}  // namespace vh
