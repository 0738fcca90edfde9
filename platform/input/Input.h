#pragma once
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Quaternion.h"

namespace bk {

/// A touch's phase in a frame, as common game engines name them.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame. Positions are pixels, origin top left, y down.
struct Touch {
    int fingerId = 0;                       ///< the engine's touch id (FingerSlots), kept while it is down
    Vector2 position;                       ///< pixels, origin top left, y down
    TouchPhase phase = TouchPhase::Began;   ///< what it did this frame
};

/// The device's gyroscope as the game sees it. Backends write the readings; the game switches it on.
struct Gyroscope {
    bool present = true;            ///< the device has one (set by the backend)
    bool enabled = false;           ///< switched on by the game
    Quaternion attitude;            ///< the device's orientation in its reference frame
    Vector3 rotationRateUnbiased;   ///< radians per second about device x, y, z
};

/// A rectangle of screen pixels, origin top left, y down.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;   ///< top left corner and size, pixels
};

/// How far in from each edge of the screen, in pixels, controls must stay clear of notches,
/// rounded corners and system bars.
struct SafeInsets {
    int left = 0, top = 0, right = 0, bottom = 0;   ///< pixels in from each edge
};

/// The screen's size, its safe area and automatic-rotation switches.
struct Screen {
    int width = 720, height = 1280;  ///< pixels of the drawable area
    SafeInsets safeInsets;           ///< set by the backend (a phone browser's safe-area insets); none elsewhere
    /// Which orientations the screen may turn to (set by the game).
    bool autorotateToPortrait = true, autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true, autorotateToLandscapeRight = true;   ///< the same, on its side

    /// The part of the screen where every control belongs: the screen less its safe insets
    /// (never negative in size).
    PixelRect safeArea() const {
        const int l = std::max(safeInsets.left, 0), t = std::max(safeInsets.top, 0);
        const int r = std::max(safeInsets.right, 0), b = std::max(safeInsets.bottom, 0);
        return {l, t, std::max(width - l - r, 0), std::max(height - t - b, 0)};
    }
};

/// What the game asks of a mouse standing in for a finger (the desktop, a computer's browser).
struct Cursor {
    /// A click on the scene captures the mouse, whose movement then turns the virtual gyroscope
    /// (set by the game); false: the mouse is never captured (a captured one is let go) and a
    /// drag with its button held moves touch 0 as a finger's drag would.
    bool captureForAiming = true;
};

class InputFeed;

/// One frame's snapshot of touches, gyroscope and keys: the game's read side. A backend reports
/// raw events through an InputFeed (a finger went down, moved, went up); the frame's start turns
/// them into the phases common game engines use: a touch reads Began in its first frame, Moved or
/// Stationary while held, Ended in the frame it lifts (still counted), and is gone the frame after.
/// A touch that goes down and up within one frame reads Began in that frame and Ended in the
/// next, so no press is lost.
class Input {
public:
    /// Touches of this frame, the ended ones included.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Touch i of this frame (0 is the first finger down); call only with i < touchCount().
    const Touch& getTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    /// The gyroscope: the game switches it on; its readings are the backend's (or the bot's).
    Gyroscope& gyro() { return gyro_; }
    /// The gyroscope, to read.
    const Gyroscope& gyro() const { return gyro_; }
    /// The screen: the game sets its rotation switches; its size is the backend's.
    Screen& screen() { return screen_; }
    /// The screen, to read.
    const Screen& screen() const { return screen_; }
    /// What the game asks of a mouse standing in for a finger (set by the game).
    Cursor& cursor() { return cursor_; }
    /// The same, to read (the backend).
    const Cursor& cursor() const { return cursor_; }
    /// True in the frame a key went down ("escape", "f1", "space", "k", ...).
    bool keyPressed(const std::string& name) const { return keys_.count(name) > 0; }
    /// Notches the mouse wheel turned this frame: positive away from the user (towards the top
    /// of a list), negative towards; 0 when it did not turn.
    float wheel() const { return wheel_; }
    /// Where the pointer was when the wheel last turned (pixels, origin top left).
    Vector2 wheelPosition() const { return wheelAt_; }

private:
    friend class InputFeed;
    struct Raw {
        int fingerId;
        Vector2 pos;
        bool down = false, up = false, moved = false, cancel = false;
    };
    void fingerDown(int fingerId, Vector2 pos);
    void fingerMove(int fingerId, Vector2 pos);
    void fingerUp(int fingerId, Vector2 pos);
    void fingerUp(int fingerId);
    void fingerCancel(int fingerId);
    void cancelAll();
    void beginFrame();
    Raw& raw(int fingerId);
    std::vector<Touch> touches_;
    std::vector<Raw> pending_;
    std::set<std::string> keys_, pendingKeys_;
    float wheel_ = 0, pendingWheel_ = 0;
    Vector2 wheelAt_, pendingWheelAt_;
    Gyroscope gyro_;
    Screen screen_;
    Cursor cursor_;
};

/// The side of Input that reports what the player did: only backends, scripted runs and the bot
/// (which plays through the player's inputs) hold one. Fingers are the engine's touch ids.
class InputFeed {
public:
    /// A feed into nothing, to be assigned before use (a field set by content).
    InputFeed() = default;
    /// A feed into `input`, which must outlive it.
    explicit InputFeed(Input& input) : input_(&input) {}

    /// A finger went down at pixel `pos` (origin top left).
    void fingerDown(int fingerId, Vector2 pos) { input_->fingerDown(fingerId, pos); }
    /// A finger that is down moved to `pos`.
    void fingerMove(int fingerId, Vector2 pos) { input_->fingerMove(fingerId, pos); }
    /// A finger lifted at `pos`.
    void fingerUp(int fingerId, Vector2 pos) { input_->fingerUp(fingerId, pos); }
    /// A finger lifted where it last was.
    void fingerUp(int fingerId) { input_->fingerUp(fingerId); }
    /// Lifts one finger as cancelled (the system took the touch away).
    void fingerCancel(int fingerId) { input_->fingerCancel(fingerId); }
    /// Lifts every finger as cancelled (window lost focus).
    void cancelAll() { input_->cancelAll(); }
    /// A key went down; it reads pressed in the next frame.
    void keyDown(const std::string& name) { input_->pendingKeys_.insert(name); }
    /// The wheel turned by `notches` with the pointer at `pos`; the turns of a frame add up.
    void wheelTurned(float notches, Vector2 pos) {
        input_->pendingWheel_ += notches;
        input_->pendingWheelAt_ = pos;
    }
    /// The gyroscope, for its readings.
    Gyroscope& gyro() { return input_->gyro_; }
    /// The screen, for its size in pixels.
    Screen& screen() { return input_->screen_; }
    /// The input it feeds, to read.
    const Input& input() const { return *input_; }
    /// Turns the events reported since the last call into this frame's touches and keys; the
    /// engine calls it at the start of every frame (a test without an engine calls it itself).
    void beginFrame() { input_->beginFrame(); }

private:
    Input* input_ = nullptr;
};

}  // namespace bk
