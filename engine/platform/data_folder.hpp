#pragma once
// The writable data folder: the platform's per-user folder for the game, or --data-dir.
// Save files live directly inside it. Until a run sets it there is none, and nothing is
// read or written (tests and tools that never set it touch no folder of the player's).
#include <filesystem>
#include <string>

namespace vh {

class DataFolder {
  public:
    static void SetRoot(std::filesystem::path root);
    // Empty while none is set.
    static const std::filesystem::path& Root();
    static bool IsSet() { return !Root().empty(); }
    // Whether files can be made in the folder, tried once by SetRoot by making one.
    static bool Writable();
    // The file of that name inside the folder; empty while none is set.
    static std::filesystem::path PathOf(const std::string& fileName);

    // The storage layer calls NoteWrite after every change it made on the disk (a save
    // file replaced or removed, a settings transaction committed), from any thread.
    // TakeWritten says whether one came since its last call: the web page copies the
    // folder to the browser's storage only after a frame that wrote.
    static void NoteWrite();
    static bool TakeWritten();
};

}  // namespace vh
