#pragma once
// Work started off the main thread where the platform has threads. A page in the browser
// runs one thread: there the work is deferred and runs on the main thread when its result
// is first asked for, so the caller's polling still works, only without the overlap.
#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

namespace vh {

// False where the program runs on one thread only (a browser page): code with a thread of
// its own does that work on the calling thread instead.
#ifdef __EMSCRIPTEN__
inline constexpr bool kBackgroundThreads = false;
#else
inline constexpr bool kBackgroundThreads = true;
#endif

template <class Work>
std::future<std::invoke_result_t<Work>> StartInBackground(Work&& work) {
    constexpr auto policy = kBackgroundThreads ? std::launch::async : std::launch::deferred;
    return std::async(policy, std::forward<Work>(work));
}

// True when asking for the result does not wait on another thread.
template <class Future>
bool BackgroundTaskFinished(const Future& future) {
    return future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

}  // namespace vh
