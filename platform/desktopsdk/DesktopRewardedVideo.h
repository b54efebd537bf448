#pragma once
// One rewarded video of the desktop SDK: a real-time countdown run on a worker thread that
// calls the listener's onAdsComplete when it ends, unless the player closed the advert first.
// Shared by the worker and the advert on screen; lives until both let go.
//
// Headless runs have no wall clock to speak of: frames run as fast as the CPU allows on a
// virtual clock. There the countdown follows that clock (useVirtualClock), and the frame step
// that passes a deadline waits for the worker to deliver, so a script sees the reward at the
// same frame every run.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>

#include "platform/PlatformClassValue.h"

namespace zg {

class DesktopRewardedVideo : public std::enable_shared_from_this<DesktopRewardedVideo> {
public:
    enum class State { Running, Completed, Closed };

    // polled: no worker runs the countdown; completeDuePolled ends it on the main thread.
    static std::shared_ptr<DesktopRewardedVideo> create(double seconds, PlatformProxyRef listener,
                                                        bool polled = false);

    // Worker thread: waits out the countdown, then calls onAdsComplete on that thread. A close,
    // or the back end stopping, ends the wait at once with nothing called.
    void runCountdown(std::stop_token stop);
    // Any thread: the player leaves. True when this came in time, so nothing is granted.
    bool close();

    State state() const;
    // Seconds of the countdown still to run (0 once it is over).
    double remainingSeconds() const;

    // Counts every countdown on a clock the main loop sets (seconds), instead of the wall clock.
    // A world that keeps its own services has its own clock and its own countdowns; the calls
    // below act on the current world's.
    static void useVirtualClock(bool on);
    // Main thread, each frame: moves the virtual clock and waits until every countdown it ended
    // has called its listener.
    static void advanceVirtualClock(double seconds);
    // Main thread, each frame, without worker threads: calls onAdsComplete for every polled
    // countdown that is over (and not closed).
    static void completeDuePolled();

    struct Clock;

private:
    DesktopRewardedVideo(std::shared_ptr<Clock> clock, double seconds, PlatformProxyRef listener,
                         bool polled);
    // Running -> Completed if still running; true when this call completed it.
    bool completeLocked();
    void deliver();
    double now() const;
    bool dueLocked() const;

    const std::shared_ptr<Clock> clock_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable_any settledCv_;
    State state_ = State::Running;
    bool settled_ = false;  // the worker is done with this video
    const double deadline_;
    PlatformProxyRef listener_;
    const bool polled_;
};

}  // namespace zg
