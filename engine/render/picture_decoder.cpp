/*
 * Moves each name from queue_ through decoding_ to waiting_, all guarded by mutex_. The worker
 * (Work) or the calling thread (DecodeFor) runs DecodeFront, which unlocks while the decode runs.
 * Take and TakeReady hand pictures out and lower waitingBytes_, which lets a worker held back by
 * the byte limit go on. Take decodes on its caller's thread when the name is neither waiting nor
 * in progress.
 */
#include "engine/render/picture_decoder.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace vh {

namespace {
using SteadyClock = std::chrono::steady_clock;
}

PictureDecoder::PictureDecoder(Decode decode, Mode mode, std::size_t maxWaitingBytes, Size size)
    : decode_(std::move(decode)),
      size_(std::move(size)),
      mode_(mode),
      maxWaitingBytes_(maxWaitingBytes) {
    if (mode_ == Mode::Threaded) worker_ = std::thread([this] { Work(); });
}

PictureDecoder::~PictureDecoder() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void PictureDecoder::Prefetch(const std::vector<std::string>& names) {
    std::lock_guard lock(mutex_);
    for (const std::string& name : names) {
        // An empty name is skipped because decoding_ uses it for none.
        if (name.empty() || name == decoding_ || waiting_.contains(name) ||
            std::find(queue_.begin(), queue_.end(), name) != queue_.end())
            continue;
        queue_.push_back(name);
    }
    changed_.notify_all();
}

std::unique_ptr<DecodedPicture> PictureDecoder::Take(const std::string& name) {
    std::unique_lock lock(mutex_);
    // A decode of this name in progress ends up in waiting_, so waiting for it avoids a second
    // one.
    changed_.wait(lock, [&] { return decoding_ != name; });
    if (auto it = waiting_.find(name); it != waiting_.end()) {
        std::unique_ptr<DecodedPicture> picture = std::move(it->second.picture);
        // Unreadable pictures wait as nullptr and were not counted in waitingBytes_.
        if (picture) waitingBytes_ -= picture->bytes;
        waiting_.erase(it);
        changed_.notify_all();
        return picture;
    }
    // Taken off the queue so it is not decoded again later, then unlocked so the worker can carry
    // on meanwhile.
    std::erase(queue_, name);
    lock.unlock();
    return DecodeNow(name);
}

std::unique_ptr<DecodedPicture> PictureDecoder::TakeReady(std::string& name) {
    std::lock_guard lock(mutex_);
    auto oldest = waiting_.end();
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
        if (it->second.picture &&
            (oldest == waiting_.end() || it->second.order < oldest->second.order))
            oldest = it;
    if (oldest == waiting_.end()) return nullptr;
    name = oldest->first;
    std::unique_ptr<DecodedPicture> picture = std::move(oldest->second.picture);
    waitingBytes_ -= picture->bytes;
    waiting_.erase(oldest);
    changed_.notify_all();
    return picture;
}

void PictureDecoder::DecodeFor(double seconds) {
    if (mode_ != Mode::InFrame) return;
    const SteadyClock::time_point end =
        SteadyClock::now() +
        std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
    std::unique_lock lock(mutex_);
    // The limit is tested before each decode, so one picture may pass it: with a limit of 64 and
    // 60 waiting, one of 10 makes 70, and then decoding stops.
    for (bool first = true; !queue_.empty() && waitingBytes_ < maxWaitingBytes_; first = false) {
        const SteadyClock::time_point now = SteadyClock::now();
        if (now >= end) return;
        const double units = size_ ? size_(queue_.front()) : 0;
        // With 2 ms left, a million units at 3 ns each are guessed at 3 ms, so that picture stays
        // queued.
        const double left = std::chrono::duration<double>(end - now).count();
        // Not knowing yet how long one takes, a call starts one only.
        if (!first && size_ && (secondsPerUnit_ == 0 || units * secondsPerUnit_ > left)) return;
        DecodeFront(lock);
        const double took = std::chrono::duration<double>(SteadyClock::now() - now).count();
        if (units > 0) {
            const double rate = took / units;
            // The newest rate weighs half: rates of 4, 2 and 1 give 4, then 3, then 2.
            secondsPerUnit_ = secondsPerUnit_ == 0 ? rate : (secondsPerUnit_ + rate) / 2;
        }
    }
}

std::size_t PictureDecoder::Queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

std::size_t PictureDecoder::WaitingBytes() const {
    std::lock_guard lock(mutex_);
    return waitingBytes_;
}

void PictureDecoder::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] {
            return stopping_ || (!queue_.empty() && waitingBytes_ < maxWaitingBytes_);
        });
        // Tested before the queue, so names still queued at shutdown are dropped.
        if (stopping_) return;
        DecodeFront(lock);
    }
}

void PictureDecoder::DecodeFront(std::unique_lock<std::mutex>& lock) {
    std::string name = std::move(queue_.front());
    queue_.pop_front();
    // Set before unlocking: the name is then in neither queue_ nor waiting_, and this is what
    // makes Take wait and Prefetch skip it.
    decoding_ = name;
    lock.unlock();
    std::unique_ptr<DecodedPicture> picture = DecodeNow(name);
    lock.lock();
    decoding_.clear();
    if (picture) waitingBytes_ += picture->bytes;
    // A failed decode is stored too, so Take returns nullptr without trying again.
    waiting_[name] = {std::move(picture), nextOrder_++};
    changed_.notify_all();
}

std::unique_ptr<DecodedPicture> PictureDecoder::DecodeNow(const std::string& name) const {
    try {
        // An exception escaping the worker's thread would end the program, so a throwing decode
        // counts as unreadable.
        return decode_(name);
    } catch (const std::exception& e) {
        Log::Warning("Picture \"" + name + "\" cannot be decoded: " + e.what());
        return nullptr;
    }
}

}  // namespace vh
