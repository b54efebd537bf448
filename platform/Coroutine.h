#pragma once
// Timed sequences as C++20 coroutines. A routine returns Co and suspends on one of the waits
// below. Calling it runs it at once up to its first wait; Component::StartCoroutine hands it to
// the world, which resumes it in the frame step once the wait is over. A routine stops when its
// object is deactivated or destroyed.
#include <coroutine>
#include <functional>
#include <utility>

namespace zg {

enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;  // clock value (scaled or real) at which the wait ends
    long long frame = 0;
    std::function<bool()> predicate;
};

class Co {
public:
    struct promise_type {
        WaitState wait;
        Co get_return_object() {
            return Co(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Co() = default;
    explicit Co(Handle h) : h_(h) {}
    Co(Co&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Co& operator=(Co&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Co() { reset(); }

    bool done() const { return !h_ || h_.done(); }
    Handle release() { return std::exchange(h_, {}); }

private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Base of the waits; records what the routine waits for in its promise.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) { h.promise().wait = std::move(state); }
    void await_resume() const noexcept {}
};

// Waits the given seconds of scaled time (stands still while the time scale is 0).
WaitAwaiter WaitForSeconds(double seconds);
// Waits the given seconds of real time.
WaitAwaiter WaitForSecondsRealtime(double seconds);
// Resumes in the next frame.
WaitAwaiter NextFrame();
// Resumes in the first frame step where the predicate holds.
WaitAwaiter WaitUntil(std::function<bool()> predicate);

}  // namespace zg
