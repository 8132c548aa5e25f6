/*
 * Holds the writable folder's path, whether files can be made in it, and a flag for writes.
 * SetRoot settles the first two together, so Writable tells what was true then; the flag is atomic
 * because it is set from other threads.
 */
#include "engine/platform/data_folder.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <atomic>

#include "engine/core/process_wide.hpp"

namespace vh {
namespace {
std::filesystem::path& RootPath() {
    static ProcessWide<std::filesystem::path> root;
    return *root;
}
bool& RootWritable() {
    static ProcessWide<bool> writable{false};
    return *writable;
}

std::atomic<bool> g_written{false};

// Permissions do not say it (root ignores them; a read-only mount refuses even root).
bool CanMakeFilesIn(const std::filesystem::path& folder) {
    std::string name = (folder / ".write-check-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0) return false;
    close(fd);
    unlink(name.c_str());
    return true;
}
}  // namespace

void DataFolder::SetRoot(std::filesystem::path root) {
    // Tried before the move below empties root. An empty path is left out, as the check would then
    // make its file in the working directory.
    RootWritable() = !root.empty() && CanMakeFilesIn(root);
    RootPath() = std::move(root);
}

const std::filesystem::path& DataFolder::Root() {
    return RootPath();
}

bool DataFolder::Writable() {
    return RootWritable();
}

std::filesystem::path DataFolder::PathOf(const std::string& fileName) {
    return IsSet() ? RootPath() / fileName : std::filesystem::path();
}

void DataFolder::NoteWrite() {
    g_written = true;
}

bool DataFolder::TakeWritten() {
    // Reads and clears in one step, so that a write noted meanwhile is not lost.
    return g_written.exchange(false);
}

}  // namespace vh
