/*
 * Replaces, removes and reads whole files. A write goes to a temporary file, which is flushed and
 * closed before it is renamed over the target, so the target keeps its old content until that last
 * step. Writes and removals go through FileCalls, are noted with DataFolder and then flush the
 * folder; ReadFile calls the system directly.
 */
#include "engine/storage/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/storage/file_calls.hpp"

namespace vh {
namespace {

// Takes the error as an argument, because errno may have changed by the time of logging.
void LogFailure(const char* what, const std::filesystem::path& path, int error) {
    Log::Warning(std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

// One write may take just part of the data: of 10 bytes it may accept 6, and the next round sends
// the other 4. A call interrupted by a signal is tried again.
bool WriteAll(FileCalls& calls, int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = calls.Write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// The rename is only durable once the folder's entry is on the disk as well.
bool SyncFolder(FileCalls& calls, const std::filesystem::path& folder) {
    const int fd = calls.OpenFolder(folder.string());
    if (fd < 0) return false;
    const bool synced = calls.Sync(fd) == 0;
    calls.Close(fd);
    return synced;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // Same folder as the target, so the rename never crosses file systems.
    std::string temp = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    FileCalls& calls = FileCalls::Current();
    const int fd = calls.MakeTemp(temp);
    if (fd < 0) {
        LogFailure("Cannot save", path, errno);
        return false;
    }
    // No stdio buffer sits in front of the descriptor: fsync alone flushes everything.
    bool ok = WriteAll(calls, fd, bytes) && calls.Sync(fd) == 0;
    // Saved now, as Close may overwrite errno.
    int error = errno;
    // A close can still bring up a write error. It counts only if nothing failed before, so the
    // log names the first cause.
    if (calls.Close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // Renaming before the flush could leave the target's name on incomplete data after a crash.
    if (ok && calls.Rename(temp, path.string()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        calls.Unlink(temp);
        LogFailure("Cannot save", path, error);
        return false;
    }
    DataFolder::NoteWrite();
    // The new file is in place whatever happens now; a failed folder flush only weakens
    // the guarantee against power loss.
    if (!SyncFolder(calls, folder)) LogFailure("Cannot flush the folder of", path, errno);
    return true;
}

bool RemoveFileDurably(const std::filesystem::path& path) {
    FileCalls& calls = FileCalls::Current();
    // A missing file goes on as a success, and its folder is flushed all the same.
    if (calls.Unlink(path.string()) != 0 && errno != ENOENT) {
        LogFailure("Cannot remove", path, errno);
        return false;
    }
    DataFolder::NoteWrite();
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!SyncFolder(calls, folder)) LogFailure("Cannot flush the folder of", path, errno);
    return true;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path, size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) LogFailure("Cannot read", path, errno);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    int error = errno;
    // Refuses a file known to be too large before reading it; exactly maxBytes is allowed.
    if (ok && static_cast<uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        Log::Warning("Cannot read " + path.string() + ": larger than " + std::to_string(maxBytes) +
                     " bytes");
        return std::nullopt;
    }
    // Read until the end rather than trusting the size, which may change under us.
    uint8_t chunk[16384];
    while (ok) {
        const ssize_t got = ::read(fd, chunk, sizeof(chunk));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            error = errno;
            break;
        }
        // The same limit for a file that grew meanwhile. With maxBytes 20000 and 16384 bytes held,
        // a read of 3616 still fits and one of 3617 fails.
        if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
            ok = false;
            error = EFBIG;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    // What was read so far is dropped, so a caller never takes part of a file for the whole.
    if (!ok) {
        LogFailure("Cannot read", path, error);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace vh
