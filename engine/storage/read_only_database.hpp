#pragma once
// Opens an SQLite file that the game may not write (a read-only data folder) for reading
// only, as immutable: such a folder holds no log to play back, and SQLite could not make
// the shared-memory file that reading a write-ahead database otherwise needs.
#include <filesystem>

struct sqlite3;

namespace vh {

// An SQLite result code; `db` is set either way (close it).
int OpenReadOnlyDatabase(const std::filesystem::path& file, sqlite3** db);

}  // namespace vh
