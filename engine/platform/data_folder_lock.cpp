/*
 * Takes the lock in the constructor without waiting and keeps it through the open descriptor until
 * the destructor closes that. A failure leaves fd_ at -1, with either takenByAnother_ set or
 * problem_ filled.
 */
#include "engine/platform/data_folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vh {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "game.lock";
    // Close-on-exec keeps the descriptor out of started programs, which would otherwise hold the
    // lock on after the game ends.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        problem_ = file.string() + ": " + std::strerror(errno);
        return;
    }
    int locked = 0;
    while ((locked = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) return;
    if (errno == EWOULDBLOCK)
        takenByAnother_ = true;
    else
        problem_ = file.string() + ": " + std::strerror(errno);
    ::close(fd_);
    fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace vh
