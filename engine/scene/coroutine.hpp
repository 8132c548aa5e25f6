#pragma once
// Timed sequences as C++20 coroutines. A behaviour starts one with StartCoroutine; it
// runs at once up to its first wait and resumes on later frames:
//
//   Co LevelManager::TryingAgain() {
//       co_await WaitSeconds(1.0f);        // game seconds, stands still at time scale 0
//       co_await WaitRealSeconds(0.5f);    // real seconds
//       co_await NextFrame();
//       co_await EndOfFrame();
//       co_await WaitUntil([this] { return ready; });
//       co_await OtherSequence();          // runs a nested sequence to its end
//   }
//
// Write sequences as member functions (or free functions taking what they need by
// value): a lambda's captures die with the lambda object, not with the sequence.
#if __has_include(<coroutine>)
#include <coroutine>
#else
// An older libc++ (emscripten 3.1's) has only the coroutine TS's names; clang takes them.
#include <experimental/coroutine>
namespace std {
using experimental::coroutine_handle;
using experimental::noop_coroutine;
using experimental::suspend_always;
using experimental::suspend_never;
}  // namespace std
#endif
#include <functional>
#include <type_traits>
#include <utility>

namespace vh {

class CoroutineScheduler;
struct CoEntry;

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };

struct CoWait {
    WaitKind kind = WaitKind::None;
    double until = 0;                 // game or real time to resume at
    std::function<bool()> condition;  // for Until
};

class [[nodiscard]] Co {
  public:
    struct promise_type {
        CoEntry* entry = nullptr;
        std::coroutine_handle<> continuation;

        Co get_return_object() {
            return Co{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Co() = default;
    explicit Co(Handle h) : handle_(h) {}
    Co(Co&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Co& operator=(Co&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Co() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a sequence inside another runs it inline until it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const noexcept {}

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started sequence; stays valid (and harmless) after the sequence ends.
struct CoHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoHandle&) const = default;
};

// The awaitables. Each suspends the sequence and records what it waits for.
struct WaitAwaiter {
    CoWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Co::promise_type> h);
    void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter WaitSeconds(float gameSeconds);
WaitAwaiter WaitRealSeconds(float realSeconds);
WaitAwaiter WaitUntilCondition(std::function<bool()> condition);

// g++ 12 destroys a lambda temporary inside a co_await expression twice (GCC bug
// 100611), so the condition may capture only what has no destructor: this, pointers,
// references and plain values.
template <class F>
WaitAwaiter WaitUntil(F&& condition) {
    static_assert(std::is_trivially_destructible_v<std::decay_t<F>>,
                  "WaitUntil: capture only this, pointers, references or plain values");
    return WaitUntilCondition(std::function<bool()>(std::forward<F>(condition)));
}

}  // namespace vh
