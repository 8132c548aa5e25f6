#pragma once
// A database of the data folder tells the folder of every transaction it commits
// (DataFolder::NoteWrite), so that whoever copies the folder elsewhere knows a frame
// changed it. Only transactions that write are told.
struct sqlite3;

namespace vh {

// For as long as `db` stays open; it takes the connection's one commit hook.
void TellCommittedWrites(sqlite3* db);

}  // namespace vh
