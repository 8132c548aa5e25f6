/*
 * Reads, replaces and removes one named file of the data folder, taking care not to write over a
 * file it could not use. Load asks ReadExisting for the bytes and calls SetAside when they do not
 * decode. SetAside moves the file away or, failing that, sets keepOut_, which makes Store refuse
 * until Remove clears it. Store and Remove hand their change to the SaveJournal when one is in use
 * and otherwise act on the disk at once.
 */
#include "game/progress/save_file.hpp"

#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/atomic_file.hpp"
#include "engine/storage/broken_file.hpp"
#include "engine/storage/save_journal.hpp"

namespace vh {
namespace {

// A save killed halfway leaves its temporary file (".<name>.XXXXXX") behind; the file
// itself is whole either way, so the leftovers only take space.
void RemoveLeftoverTemporaries(const std::filesystem::path& file) {
    // For LevelsData.os the prefix is ".LevelsData.os.", and a name must be exactly six characters
    // longer to match, so the save itself is never removed. A folder that cannot be opened gives
    // an empty loop, not an exception.
    const std::string prefix = "." + file.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix))
            std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

std::optional<std::vector<uint8_t>> SaveFile::ReadExisting() {
    const std::filesystem::path path = DataFolder::PathOf(fileName_);
    if (path.empty()) return std::nullopt;
    // A save the journal still holds is newer than the file, so it answers before the disk is
    // looked at.
    if (SaveJournal* journal = SaveJournal::InUse())
        if (auto unwritten = journal->Unwritten(fileName_)) return *unwritten;
    RemoveLeftoverTemporaries(path);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        // exists gives false for a missing file and for a failed check alike; only the error code
        // tells them apart.
        if (error) SetAside(error.message());
        return std::nullopt;
    }
    auto bytes = ReadFile(path);  // logs why it cannot
    if (!bytes) SetAside("it cannot be read");
    return bytes;
}

void SaveFile::SetAside(const std::string& problem) {
    const std::filesystem::path path = DataFolder::PathOf(fileName_);
    const std::filesystem::path kept = MoveBrokenFileAside(path);
    if (kept.empty()) {
        // Kept in memory for this object only; it is not stored anywhere.
        keepOut_ = true;
        Log::Warning(path.string() + " is unusable (" + problem +
                     ") and cannot be moved aside; it is left as it is and not saved over");
        return;
    }
    Log::Warning(path.string() + " is unusable (" + problem + "); kept as " + kept.string() +
                 ", starting afresh");
}

bool SaveFile::Store(const nrbf::Result<std::vector<uint8_t>>& encoded) {
    const std::filesystem::path path = DataFolder::PathOf(fileName_);
    if (path.empty()) return false;
    if (keepOut_) {
        Log::Warning("Not saving " + path.string() + ": the unusable file there is kept");
        return false;
    }
    if (!encoded.ok()) {
        Log::Warning("Cannot save " + path.string() + ": " + encoded.error());
        return false;
    }
    if (SaveJournal* journal = SaveJournal::InUse()) {
        // True from here means that the journal has taken the bytes, not that they are on the
        // disk.
        journal->Keep(fileName_, encoded.value());
        return true;
    }
    return WriteFileAtomically(path, encoded.value());
}

bool SaveFile::Remove() {
    const std::filesystem::path path = DataFolder::PathOf(fileName_);
    if (path.empty()) return false;
    keepOut_ = false;  // nothing is left to keep
    if (SaveJournal* journal = SaveJournal::InUse()) {
        journal->Keep(fileName_, std::nullopt);
        return true;
    }
    return RemoveFileDurably(path);
}

}  // namespace vh
