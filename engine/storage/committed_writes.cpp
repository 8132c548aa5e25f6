#include "engine/storage/committed_writes.hpp"

#include <sqlite3.h>

#include "engine/platform/data_folder.hpp"

namespace vh {

void TellCommittedWrites(sqlite3* db) {
    // Called as a write transaction commits; 0 lets the commit go on.
    sqlite3_commit_hook(
        db,
        [](void*) {
            DataFolder::NoteWrite();
            return 0;
        },
        nullptr);
}

}  // namespace vh
