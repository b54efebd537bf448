#include "platform/desktopsdk/DesktopRewardedVideo.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/PlatformClassProxy.h"

namespace zg {

DesktopRewardedVideo::DesktopRewardedVideo(double seconds, PlatformProxyRef listener)
    : deadline_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(std::max(0.0, seconds)))),
      listener_(std::move(listener)) {}

void DesktopRewardedVideo::runCountdown(std::stop_token stop) {
    {
        std::unique_lock lock(mutex_);
        wake_.wait_until(lock, stop, deadline_, [&] { return state_ != State::Running; });
        // The state decides under the lock, so a close racing the deadline either wins or
        // comes too late, never both.
        if (state_ != State::Running || stop.stop_requested()) return;
        state_ = State::Completed;
    }
    Log::info("desktop SDK: rewarded video watched to the end");
    if (listener_) listener_->call("onAdsComplete");
}

bool DesktopRewardedVideo::close() {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Running) return false;
        state_ = State::Closed;
    }
    wake_.notify_all();
    Log::info("desktop SDK: rewarded video closed early, no reward");
    return true;
}

DesktopRewardedVideo::State DesktopRewardedVideo::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

double DesktopRewardedVideo::remainingSeconds() const {
    const auto left = std::chrono::duration<double>(deadline_ - Clock::now()).count();
    return left > 0 && state() == State::Running ? left : 0.0;
}

}  // namespace zg
