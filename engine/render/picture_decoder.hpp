#pragma once
// Decodes pictures before they are first drawn, so the frame that first draws one finds it
// ready. Names are queued ahead (Prefetch) by whoever knows what comes next; Take hands
// over one picture: the ready decode, the one in progress once it is done, or, for a name
// nobody queued (or not reached yet), a decode made there and then. Either way a name is
// decoded once.
//
// Where the platform has threads, one worker of its own decodes the queue in order; where
// it has not (a browser page), DecodeFor decodes it on the calling thread, between frames,
// within the time a frame has to spare. What waits decoded is bounded in bytes: past the
// bound the worker waits until some is taken.
//
//   PictureDecoder decoder([](const std::string& name) { return LoadPixels(name); },
//                          PictureDecoder::Mode::Threaded, 64 << 20);
//   decoder.Prefetch({"bg_sky", "logo"});
//   std::unique_ptr<DecodedPicture> sky = decoder.Take("bg_sky");  // nullptr: unreadable
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace vh {

// One decoded picture, as the backend that decodes it keeps it.
struct DecodedPicture {
    virtual ~DecodedPicture() = default;
    std::size_t bytes = 0;  // memory it holds
};

class PictureDecoder {
  public:
    // May run on the worker: must not touch anything the main thread uses unguarded.
    // nullptr when the picture is missing or unreadable (the caller of Take reports it).
    using Decode = std::function<std::unique_ptr<DecodedPicture>(const std::string& name)>;
    // How big name's picture is, in a unit its decoding time grows with (pixels), read
    // cheaply before decoding it; 0 when not known. DecodeFor learns the time per unit.
    using Size = std::function<double(const std::string& name)>;
    enum class Mode { Threaded, InFrame };

    PictureDecoder(Decode decode, Mode mode, std::size_t maxWaitingBytes, Size size = nullptr);
    // Lets the decode in progress finish and drops the rest.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the names not already queued, being decoded or waiting, after those queued.
    void Prefetch(const std::vector<std::string>& names);
    // The picture of name, decoded ahead or now; it is no longer kept here.
    std::unique_ptr<DecodedPicture> Take(const std::string& name);
    // A picture decoded ahead and waiting, the oldest first, with its name; nullptr
    // (name untouched) when none is. Unreadable ones are left for Take.
    std::unique_ptr<DecodedPicture> TakeReady(std::string& name);
    // In-frame mode: decodes queued names while `seconds` from now are not used up,
    // starting none but the call's first that would end past them by its size's guess.
    // Threaded: nothing to do.
    void DecodeFor(double seconds);

    // Queued and not started, for tests and logs.
    std::size_t Queued() const;
    std::size_t WaitingBytes() const;

  private:
    struct Waiting {
        std::unique_ptr<DecodedPicture> picture;  // nullptr: unreadable
        unsigned long long order = 0;
    };
    void Work();
    // Decodes the front of the queue with the lock held on entry and on return.
    void DecodeFront(std::unique_lock<std::mutex>& lock);
    std::unique_ptr<DecodedPicture> DecodeNow(const std::string& name) const;

    Decode decode_;
    Size size_;
    double secondsPerUnit_ = 0;  // learnt from decodes on this thread; 0: not yet
    const Mode mode_;
    const std::size_t maxWaitingBytes_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    std::string decoding_;  // "" when none
    std::unordered_map<std::string, Waiting> waiting_;
    std::size_t waitingBytes_ = 0;
    unsigned long long nextOrder_ = 0;
    bool stopping_ = false;
    std::thread worker_;  // last: starts once the rest is ready
};

}  // namespace vh
