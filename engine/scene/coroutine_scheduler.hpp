#pragma once
// Runs the timed sequences of one world. Entries belong to a behaviour and die with it.
#include <memory>
#include <vector>

#include "engine/scene/coroutine.hpp"
#include "engine/scene/object.hpp"

namespace vh {

class Behaviour;
struct Time;

struct CoEntry {
    CoroutineScheduler* scheduler = nullptr;
    unsigned long long id = 0;
    Behaviour* ownerPtr = nullptr;
    Ref<Behaviour> owner;
    std::coroutine_handle<Co::promise_type> root;
    std::coroutine_handle<Co::promise_type> leaf;  // innermost running sequence
    CoWait wait;
    long long sinceFrame = 0;  // frame the wait began in
    int running = 0;           // resumptions in progress (on the call stack)
    bool done = false;
    bool killed = false;
};

class CoroutineScheduler {
  public:
    explicit CoroutineScheduler(const Time& time) : time_(time) {}
    ~CoroutineScheduler();

    CoHandle Start(Behaviour& owner, Co sequence);
    void Stop(CoHandle handle);
    void StopAll(const Behaviour& owner);
    bool IsRunning(CoHandle handle) const;
    size_t Count() const;

    // Frame phases: waits for frames, seconds and conditions; then end-of-frame waits.
    void ResumeFrameWaits();
    // The clocks were set anew: waits for game or real seconds keep the time they had left.
    void ShiftWaits(double gameSeconds, double realSeconds);
    void ResumeEndOfFrame();

    // Called by the awaiters.
    void BeginWait(CoEntry& entry, std::coroutine_handle<Co::promise_type> leaf, CoWait wait);

  private:
    bool Due(const CoEntry& entry, bool endOfFramePhase) const;
    void Resume(CoEntry& entry);
    void Kill(CoEntry& entry);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<CoEntry>> entries_;
    unsigned long long nextId_ = 1;
    bool inEndOfFrame_ = false;
};

}  // namespace vh
