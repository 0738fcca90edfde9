#pragma once

namespace bk {

/// Frames per second and the work of a frame, averaged over about half a second, for the stats
/// overlay: the backend adds each frame's interval since the last one and the time its own frame
/// took, both in milliseconds.
class FrameTimes {
public:
    /// One frame's interval since the last and the backend's work in it, milliseconds.
    void add(double intervalMs, double workMs) {
        spent_ += intervalMs, work_ += workMs, ++frames_;
        if (spent_ < 500) return;
        fps_ = static_cast<float>(1000.0 * frames_ / spent_);
        workMs_ = static_cast<float>(work_ / frames_);
        spent_ = work_ = 0, frames_ = 0;
    }
    /// Frames per second over the last half second or so (0 before the first).
    float fps() const { return fps_; }
    /// The backend's mean work per frame over the same, milliseconds.
    float workMs() const { return workMs_; }

private:
    double spent_ = 0, work_ = 0;
    int frames_ = 0;
    float fps_ = 0, workMs_ = 0;
};

}  // namespace bk
