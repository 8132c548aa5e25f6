/*
 * Keeps one heap entry per started sequence and resumes it when its wait is over. Start runs a
 * sequence to its first wait; the awaiters record that wait through BeginWait, and the two
 * per-frame passes ask Due which entries to resume. Killing is separate from removal: a killed
 * entry stays in the list, without its coroutine, until Compact runs at the end of a pass, so
 * entries are not erased while a pass walks them.
 */
#include "engine/scene/coroutine_scheduler.hpp"

#include <algorithm>

#include "engine/scene/component.hpp"
#include "engine/scene/time.hpp"

namespace vh {

CoroutineScheduler::~CoroutineScheduler() {
    for (auto& e : entries_)
        if (e->root) e->root.destroy();
}

CoHandle CoroutineScheduler::Start(Behaviour& owner, Co sequence) {
    auto handle = sequence.Release();
    if (!handle) return {};
    auto entry = std::make_unique<CoEntry>();
    entry->scheduler = this;
    entry->id = nextId_++;
    entry->ownerPtr = &owner;
    entry->owner.Reset(&owner);
    entry->root = entry->leaf = handle;
    handle.promise().entry = entry.get();
    // The reference outlives growth of entries_, since the vector holds pointers; the sequence may
    // start others while it is resumed below.
    CoEntry& e = *entry;
    entries_.push_back(std::move(entry));
    CoHandle result{e.id};
    Resume(e);
    return result;
}

void CoroutineScheduler::Resume(CoEntry& e) {
    ++e.running;
    // Cleared before resuming, because the sequence records its next wait from inside resume().
    e.wait = {};
    e.leaf.resume();
    --e.running;
    if ((e.done || e.killed) && e.running == 0) Kill(e);
}

void CoroutineScheduler::Kill(CoEntry& e) {
    e.killed = true;
    // A sequence that stops itself is still on the call stack, and destroying its frame there
    // would be undefined behaviour. Resume calls Kill again once running is back to 0.
    if (e.running > 0) return;  // destroyed when it next suspends
    if (e.root) e.root.destroy();
    e.root = e.leaf = {};
}

void CoroutineScheduler::Stop(CoHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id && !e->killed) Kill(*e);
}

void CoroutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& e : entries_)
        if (e->ownerPtr == &owner && !e->killed) Kill(*e);
}

bool CoroutineScheduler::IsRunning(CoHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->killed && !e->done; });
}

size_t CoroutineScheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& e) { return !e->killed && !e->done; });
}

void CoroutineScheduler::BeginWait(CoEntry& e, std::coroutine_handle<Co::promise_type> leaf,
                                   CoWait wait) {
    e.leaf = leaf;
    e.sinceFrame = time_.frameCount;
    // The wait arrives as a duration and becomes a clock time: 1 second begun at game time 5 ends
    // at 6.
    if (wait.kind == WaitKind::GameSeconds) wait.until += time_.time;
    if (wait.kind == WaitKind::RealSeconds) wait.until += time_.realtime;
    // An end-of-frame wait begun during the end-of-frame phase means the next frame's end.
    if (wait.kind == WaitKind::EndOfFrame && inEndOfFrame_) e.sinceFrame = time_.frameCount + 1;
    e.wait = std::move(wait);
}

bool CoroutineScheduler::Due(const CoEntry& e, bool endOfFramePhase) const {
    if (e.killed || e.done || e.running > 0 || !e.root) return false;
    const CoWait& w = e.wait;
    if (endOfFramePhase) return w.kind == WaitKind::EndOfFrame && e.sinceFrame <= time_.frameCount;
    // A wait begun in frame 10 is first looked at in frame 11, so even a wait of 0 seconds lasts
    // until the next frame.
    if (w.kind == WaitKind::EndOfFrame || e.sinceFrame >= time_.frameCount) return false;
    switch (w.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return time_.time >= w.until;
        case WaitKind::RealSeconds:
            return time_.realtime >= w.until;
        case WaitKind::Until:
            return !w.condition || w.condition();
        default:
            return false;
    }
}

void CoroutineScheduler::ShiftWaits(double gameSeconds, double realSeconds) {
    for (auto& e : entries_) {
        // With the clock set back from 5 to 0, a shift of -5 turns an end time of 6 into 1, still
        // one second away.
        if (e->wait.kind == WaitKind::GameSeconds) e->wait.until += gameSeconds;
        if (e->wait.kind == WaitKind::RealSeconds) e->wait.until += realSeconds;
    }
}

void CoroutineScheduler::ResumeFrameWaits() {
    // Entries started while this runs are appended and begin waiting this frame.
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
        CoEntry& e = *entries_[i];
        if (!e.owner && !e.killed) Kill(e);
        if (Due(e, false)) Resume(e);
    }
    Compact();
}

void CoroutineScheduler::ResumeEndOfFrame() {
    inEndOfFrame_ = true;
    // Indexed up to the old size, because a resumed sequence may append entries and invalidate
    // iterators.
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
        CoEntry& e = *entries_[i];
        if (!e.owner && !e.killed) Kill(e);
        if (Due(e, true)) Resume(e);
    }
    inEndOfFrame_ = false;
    Compact();
}

void CoroutineScheduler::Compact() {
    std::erase_if(entries_, [](const auto& e) { return (e->killed || e->done) && !e->root; });
}

}  // namespace vh
