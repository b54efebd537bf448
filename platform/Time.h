#pragma once
// Scaled and real clocks of the frame loop. Owned by the World.

namespace zg {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 0.3333f;

    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    double time() const { return time_; }  // scaled seconds since start
    double realtimeSinceStartup() const { return realtime_; }
    double fixedTime() const { return fixedTime_; }
    long long frameCount() const { return frameCount_; }
    // While paused the scale reads 0; a scale set meanwhile is what play resumes at.
    float timeScale() const { return paused_ ? 0.0f : timeScale_; }
    void setTimeScale(float s) { timeScale_ = s >= 0 ? s : 0; }  // NaN reads as 0
    bool paused() const { return paused_; }
    void setPaused(bool p) { paused_ = p; }

    // Frame loop bookkeeping.
    void beginFrame(double realDelta) {
        ++frameCount_;
        unscaledDeltaTime_ = static_cast<float>(realDelta);
        realtime_ += realDelta;
        const double clamped = realDelta > kMaximumDeltaTime ? kMaximumDeltaTime : realDelta;
        deltaTime_ = static_cast<float>(clamped * timeScale());
        time_ += deltaTime_;
    }
    void setInFixedStep(bool v) { inFixedStep_ = v; }
    void advanceFixed() { fixedTime_ += kFixedDeltaTime; }

private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, realtime_ = 0, fixedTime_ = 0;
    long long frameCount_ = 0;
    float timeScale_ = 1.0f;
    bool inFixedStep_ = false;
    bool paused_ = false;
};

}  // namespace zg
