/*
 * Links nested sequences and turns wait calls into records for the scheduler. Awaiting a sequence
 * makes it the entry's leaf and jumps into it; when it ends, its final awaiter makes the parent
 * the leaf again and jumps back. Both share one entry, so the scheduler always resumes the
 * innermost sequence.
 */
#include "engine/scene/coroutine.hpp"

#include <exception>
#include <string>

#include "engine/core/log.hpp"
#include "engine/scene/coroutine_scheduler.hpp"

namespace vh {

std::coroutine_handle<> Co::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.entry)
            p.entry->leaf =
                std::coroutine_handle<promise_type>::from_address(p.continuation.address());
        return p.continuation;
    }
    // No continuation means the root has ended. The noop handle returns control to whoever resumed
    // it.
    if (p.entry) p.entry->done = true;
    return std::noop_coroutine();
}

// Nothing is rethrown, so the final suspend still follows and a parent goes on as if its nested
// sequence had ended normally.
void Co::promise_type::unhandled_exception() {
    // A sequence that throws ends; the game goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Warning(std::string("Timed sequence ended by exception: ") + e.what());
    } catch (...) {
        Log::Warning("Timed sequence ended by an unknown exception");
    }
}

std::coroutine_handle<> Co::await_suspend(std::coroutine_handle<> awaiting) {
    // Rebuilding the handle from its address is valid only when the awaiting coroutine is itself a
    // Co.
    auto parent = std::coroutine_handle<promise_type>::from_address(awaiting.address());
    handle_.promise().entry = parent.promise().entry;
    handle_.promise().continuation = awaiting;
    if (handle_.promise().entry) handle_.promise().entry->leaf = handle_;
    return handle_;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Co::promise_type> h) {
    CoEntry* entry = h.promise().entry;
    if (entry) entry->scheduler->BeginWait(*entry, h, std::move(wait));
}

WaitAwaiter NextFrame() {
    return {CoWait{WaitKind::NextFrame, 0, {}}};
}
WaitAwaiter EndOfFrame() {
    return {CoWait{WaitKind::EndOfFrame, 0, {}}};
}
// The record holds a duration here; BeginWait adds the clock to make it a time.
WaitAwaiter WaitSeconds(float s) {
    return {CoWait{WaitKind::GameSeconds, s, {}}};
}
WaitAwaiter WaitRealSeconds(float s) {
    return {CoWait{WaitKind::RealSeconds, s, {}}};
}
WaitAwaiter WaitUntilCondition(std::function<bool()> c) {
    return {CoWait{WaitKind::Until, 0, std::move(c)}};
}

}  // namespace vh
