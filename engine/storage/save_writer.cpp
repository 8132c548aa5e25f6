/*
 * A worker thread takes jobs from queue_ in order and writes or removes each file with the mutex
 * released. The mutex guards queue_, written_, busy_ and stopping_; wake_ tells the worker of a
 * new job or of the end, and idle_ tells Flush that nothing is left.
 */
#include "engine/storage/save_writer.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/storage/atomic_file.hpp"

namespace vh {

SaveWriter::SaveWriter(std::filesystem::path syncFirst)
    : syncFirst_(std::move(syncFirst)), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveWriter::Write(std::filesystem::path file, std::optional<std::vector<uint8_t>> bytes,
                       uint64_t ticket) {
    {
        std::lock_guard lock(mutex_);
        auto waiting = std::find_if(queue_.begin(), queue_.end(),
                                    [&](const Job& job) { return job.file == file; });
        // The job keeps its place in the queue but takes the new ticket, so the replaced ticket is
        // never reported.
        if (waiting != queue_.end())
            *waiting = {std::move(file), std::move(bytes), ticket};
        else
            queue_.push_back({std::move(file), std::move(bytes), ticket});
    }
    wake_.notify_one();
}

std::vector<uint64_t> SaveWriter::TakeWritten() {
    std::lock_guard lock(mutex_);
    return std::exchange(written_, {});
}

void SaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a job leaves it before its write starts, and busy_ covers that
    // time.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SaveWriter::SyncFirst() const {
    if (syncFirst_.empty()) return;
    // A missing log (rollback journal, or none yet) has nothing unsynced.
    const int fd = ::open(syncFirst_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fdatasync(fd);
    ::close(fd);
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        if (queue_.empty()) break;  // stopping, with everything written
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Released for the slow part, so Write can queue meanwhile. The same file handed over now
        // becomes a new job, as this one has left the queue.
        lock.unlock();
        SyncFirst();
        const bool done =
            job.bytes ? WriteFileAtomically(job.file, *job.bytes) : RemoveFileDurably(job.file);
        lock.lock();
        busy_ = false;
        if (done) written_.push_back(job.ticket);
        if (queue_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace vh
