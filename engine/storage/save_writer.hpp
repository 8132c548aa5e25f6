#pragma once
// Writes whole save files on a thread of its own, one after the other in the order they
// were handed over, each replaced atomically (WriteFileAtomically) or removed, so the
// thread that hands them over never waits for the disk. A file handed over again before
// its write started is written once, with the newer bytes. Whether a write happened is
// told by its ticket (TakeWritten); a failed one is logged by the write and not told.
// Before each write, the file given as `syncFirst` (the settings' write-ahead log) is
// flushed to the disk, so that a save never reaches the disk ahead of the commit it came
// with, even when the power goes.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vh {

class SaveWriter {
  public:
    explicit SaveWriter(std::filesystem::path syncFirst = {});
    // Writes everything handed over first.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // `bytes` become the file; none removes it. Returns at once.
    void Write(std::filesystem::path file, std::optional<std::vector<uint8_t>> bytes,
               uint64_t ticket);
    // The tickets of the files written or removed since the last call.
    std::vector<uint64_t> TakeWritten();
    // Returns once everything handed over so far is written.
    void Flush();

  private:
    struct Job {
        std::filesystem::path file;
        std::optional<std::vector<uint8_t>> bytes;
        uint64_t ticket = 0;
    };
    void Run();
    void SyncFirst() const;

    std::filesystem::path syncFirst_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::vector<uint64_t> written_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace vh
