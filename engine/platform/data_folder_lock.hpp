#pragma once
// One game per data folder: an exclusive lock (flock) on "game.lock" in the folder, held
// while the game runs. The kernel lets go of it when the process ends in any way, so the
// lock of a killed game is taken over by the next start.
#include <filesystem>
#include <string>

namespace vh {

class DataFolderLock {
  public:
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another running game holds the folder.
    bool held() const { return !takenByAnother_; }
    // Why the lock could not be checked (a folder that cannot hold the file), or "".
    const std::string& problem() const { return problem_; }

  private:
    int fd_ = -1;
    bool takenByAnother_ = false;
    std::string problem_;
};

}  // namespace vh
