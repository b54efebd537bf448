/*
 * Runs the countdown of a rewarded video and tells its listener when the end is reached. A video's
 * deadline is set against a clock, real or virtual, when it is made, and its state leaves Running
 * at most once: to Completed by the countdown or to Closed by close. A worker sits in runCountdown
 * for this; for a polled video completeDuePolled does it from the frame loop. settled_ means that
 * no listener call is still to come, and advanceVirtualClock waits for it.
 */
#include "platform/desktopsdk/DesktopRewardedVideo.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/Log.h"
#include "platform/PlatformClassProxy.h"
#include "platform/World.h"
#include "platform/WorldLocal.h"

namespace zg {

// The clock countdowns run on and the countdowns started against it.
struct DesktopRewardedVideo::Clock {
    // Atomic, as workers read both values through now() without taking liveMutex.
    std::atomic<bool> virtualOn{false};
    std::atomic<double> virtualNow{0.0};
    std::mutex liveMutex;
    // Weak, so the list keeps no video alive; create drops the expired entries.
    std::vector<std::weak_ptr<DesktopRewardedVideo>> live;
};

namespace {
// A worker on the virtual clock has no real duration to sleep for, so it looks at the time again
// at least this often.
constexpr auto kVirtualPoll = std::chrono::milliseconds(20);
// Caps how long a frame step blocks on a single video's worker.
constexpr auto kDeliveryLimit = std::chrono::seconds(2);

using Clock = DesktopRewardedVideo::Clock;
const std::shared_ptr<Clock> gProcessClock = std::make_shared<Clock>();
WorldLocal<std::shared_ptr<Clock>> gWorldClock;

// Worker threads never ask: a video keeps the clock it was made with.
const std::shared_ptr<Clock>& clockHere() {
    World* w = World::currentOrNull();
    if (!w || !w->ownsServices()) return gProcessClock;
    std::shared_ptr<Clock>& own = gWorldClock.in(*w);
    if (!own) own = std::make_shared<Clock>();
    return own;
}
}  // namespace

// The two clocks have unrelated zero points and deadline_ is fixed on the one in force at
// construction, so choose the clock before making videos.
double DesktopRewardedVideo::now() const {
    if (clock_->virtualOn) return clock_->virtualNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// now() reads clock_, so clock_ must stay declared before deadline_. At virtual time 12.0 a length
// of 5 gives deadline 17.0; a length of -3 counts as 0 and is due at once.
DesktopRewardedVideo::DesktopRewardedVideo(std::shared_ptr<Clock> clock, double seconds,
                                           PlatformProxyRef listener, bool polled)
    : clock_(std::move(clock)),
      deadline_(now() + std::max(0.0, seconds)),
      listener_(std::move(listener)),
      polled_(polled) {}

std::shared_ptr<DesktopRewardedVideo> DesktopRewardedVideo::create(double seconds,
                                                                   PlatformProxyRef listener,
                                                                   bool polled) {
    const std::shared_ptr<Clock>& clock = clockHere();
    std::shared_ptr<DesktopRewardedVideo> v(
        new DesktopRewardedVideo(clock, seconds, std::move(listener), polled));
    std::lock_guard lock(clock->liveMutex);
    std::erase_if(clock->live, [](auto& w) { return w.expired(); });
    clock->live.push_back(v);
    return v;
}

bool DesktopRewardedVideo::dueLocked() const { return now() >= deadline_; }

void DesktopRewardedVideo::runCountdown(std::stop_token stop) {
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            // Tested before the deadline, so a stop that arrives together with it grants nothing.
            // Settling here too spares advanceVirtualClock a wait for a delivery that will not
            // come.
            if (state_ != State::Running || stop.stop_requested()) {
                settled_ = true;
                settledCv_.notify_all();
                return;
            }
            if (dueLocked()) break;
            const auto wait = clock_->virtualOn ? std::chrono::duration<double>(kVirtualPoll)
                                                : std::chrono::duration<double>(deadline_ - now());
#if defined(__cpp_lib_jthread)
            wake_.wait_for(lock, stop, wait,
                           [&] { return state_ != State::Running || dueLocked(); });
#else  // a library without stop tokens in its waits (the threadless web build never gets here)
            wake_.wait_for(lock, wait, [&] {
                return stop.stop_requested() || state_ != State::Running || dueLocked();
            });
#endif
        }
        // The state decides under the lock, so a close racing the deadline either wins or
        // comes too late, never both.
        completeLocked();
    }
    deliver();
}

bool DesktopRewardedVideo::completeLocked() {
    if (state_ != State::Running) return false;
    state_ = State::Completed;
    return true;
}

// Call without mutex_ held: the listener may then use state() or close(), which lock it. settled_
// is set after the listener returns, so a waiter knows the call is over.
void DesktopRewardedVideo::deliver() {
    Log::info("desktop SDK: rewarded video watched to the end");
    if (listener_) listener_->call("onAdsComplete");
    std::lock_guard lock(mutex_);
    settled_ = true;
    settledCv_.notify_all();
}

void DesktopRewardedVideo::completeDuePolled() {
    std::vector<std::shared_ptr<DesktopRewardedVideo>> due;
    {
        // Strong references are collected first and liveMutex released, so a listener may start
        // another video, which locks it in create.
        Clock& clock = *clockHere();
        std::lock_guard lock(clock.liveMutex);
        for (auto& w : clock.live)
            if (auto v = w.lock(); v && v->polled_) due.push_back(std::move(v));
    }
    for (auto& v : due) {
        bool completed = false;
        {
            std::lock_guard lock(v->mutex_);
            if (v->settled_) continue;
            // A closed polled video has no worker to settle it, so that happens here.
            if (v->state_ != State::Running) {
                v->settled_ = true;
                continue;
            }
            if (v->dueLocked()) completed = v->completeLocked();
        }
        if (completed) v->deliver();
    }
}

bool DesktopRewardedVideo::close() {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Running) return false;
        state_ = State::Closed;
    }
    // Wakes the worker, which sees Closed and returns without calling the listener.
    wake_.notify_all();
    Log::info("desktop SDK: rewarded video closed early, no reward");
    return true;
}

DesktopRewardedVideo::State DesktopRewardedVideo::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

double DesktopRewardedVideo::remainingSeconds() const {
    const double left = deadline_ - now();
    return left > 0 && state() == State::Running ? left : 0.0;
}

void DesktopRewardedVideo::useVirtualClock(bool on) { clockHere()->virtualOn = on; }

void DesktopRewardedVideo::advanceVirtualClock(double seconds) {
    Clock& clock = *clockHere();
    // An absolute time, not a step. It is set before the workers are woken, so they test their
    // deadline against the new value.
    clock.virtualNow = seconds;
    completeDuePolled();
    std::vector<std::shared_ptr<DesktopRewardedVideo>> due;
    {
        std::lock_guard lock(clock.liveMutex);
        for (auto& w : clock.live)
            if (auto v = w.lock()) due.push_back(std::move(v));
    }
    for (auto& v : due) {
        std::unique_lock lock(v->mutex_);
        if (v->polled_ || v->settled_ || !v->dueLocked()) continue;
        v->wake_.notify_all();
        // The wait releases the video's mutex, which the worker needs to complete and settle.
        if (!v->settledCv_.wait_for(lock, kDeliveryLimit, [&] { return v->settled_; }))
            Log::warning("desktop SDK: rewarded video worker did not answer in time");
    }
}

}  // namespace zg
