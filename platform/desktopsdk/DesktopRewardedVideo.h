#pragma once
// One rewarded video of the desktop SDK: a real-time countdown run on a worker thread that
// calls the listener's onAdsComplete when it ends, unless the player closed the advert first.
// Shared by the worker and the advert on screen; lives until both let go.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "platform/PlatformClassValue.h"

namespace zg {

class DesktopRewardedVideo {
public:
    enum class State { Running, Completed, Closed };
    using Clock = std::chrono::steady_clock;

    DesktopRewardedVideo(double seconds, PlatformProxyRef listener);

    // Worker thread: waits out the countdown, then calls onAdsComplete on that thread. A close,
    // or the back end stopping, ends the wait at once with nothing called.
    void runCountdown(std::stop_token stop);
    // Any thread: the player leaves. True when this came in time, so nothing is granted.
    bool close();

    State state() const;
    // Seconds of the countdown still to run (0 once it is over).
    double remainingSeconds() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    State state_ = State::Running;
    const Clock::time_point deadline_;
    PlatformProxyRef listener_;
};

}  // namespace zg
