#pragma once
#include <algorithm>

namespace bk {

/// The frame's clock. Frame time is real frame time (clamped) times the time scale; inside
/// physics hooks it reads as the fixed step, so "amount × frame time per trigger-stay" is per second.
class Time {
public:
    /// Seconds of game time this frame (0 while paused); the fixed step inside physics hooks.
    /// Steps already come less often under a lower time scale, so the step itself is not scaled.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    /// Seconds of real time this frame, clamped, not scaled.
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    /// Game seconds since the engine started.
    float time() const { return time_; }
    /// Real seconds since the engine started.
    float unscaledTime() const { return unscaledTime_; }
    /// 1 normally, 0 while paused, a fraction for slow motion.
    float timeScale() const { return timeScale_; }
    /// Sets the time scale from the next frame on (never below 0).
    void setTimeScale(float s) { timeScale_ = std::max(0.0f, s); }
    /// Game seconds of one physics step (default 1/50).
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    /// Sets the physics step (a value not above 0 is ignored).
    void setFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0 ? s : fixedDeltaTime_; }
    /// True while physics hooks run.
    bool inFixedStep() const { return inFixedStep_; }
    /// Frames begun so far.
    long frameCount() const { return frameCount_; }

    /// Longest real frame time a frame takes; a stall never moves the game further.
    static constexpr float kMaxDeltaTime = 0.1f;

    // Called by the engine.
    void beginFrame(float realSeconds) {
        unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, kMaxDeltaTime);
        deltaTime_ = unscaledDeltaTime_ * timeScale_;
        time_ += deltaTime_;
        unscaledTime_ += unscaledDeltaTime_;
        ++frameCount_;
    }
    /// Set by the physics around its hooks: the frame time then reads as the step.
    void setInFixedStep(bool b) { inFixedStep_ = b; }

private:
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, time_ = 0, unscaledTime_ = 0;
    float timeScale_ = 1, fixedDeltaTime_ = 1.0f / 50.0f;
    bool inFixedStep_ = false;
    long frameCount_ = 0;
};

}  // namespace bk
