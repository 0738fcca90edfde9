#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/core/Quaternion.h"

namespace bk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame. Positions are pixels, origin top left, y down.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// The device's gyroscope as the game sees it. Backends write the readings; the game switches it on.
struct Gyroscope {
    bool present = true;            ///< the device has one (set by the backend)
    bool enabled = false;           ///< switched on by the game
    Quaternion attitude;            ///< the device's orientation in its reference frame
    Vector3 rotationRateUnbiased;   ///< radians per second about device x, y, z
};

/// How far a screen's notch, rounded corners and system bars reach into each edge, in pixels of
/// the drawable area; controls stay clear of them. All 0 (the default): the whole screen is usable.
struct SafeArea {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// The screen's size, its safe area and automatic-rotation switches.
struct Screen {
    int width = 720, height = 1280;  ///< pixels of the drawable area
    SafeArea safeArea;               ///< set by the backend (the web page's insets)
    bool autorotateToPortrait = true, autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true, autorotateToLandscapeRight = true;
};

/// One frame's snapshot of touches, gyroscope and keys. A backend reports raw events (a finger
/// went down, moved, went up); beginFrame() turns them into the phases common game engines use: a touch reads
/// Began in its first frame, Moved or Stationary while held, Ended in the frame it lifts (still
/// counted), and is gone the frame after. A touch that goes down and up within one frame reads
/// Began in that frame and Ended in the next, so no press is lost.
class Input {
public:
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Touch i of this frame (0 is the first finger down); call only with i < touchCount().
    const Touch& getTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    Gyroscope& gyro() { return gyro_; }
    const Gyroscope& gyro() const { return gyro_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    /// True in the frame a key went down ("escape", "f1", "space", "k", ...).
    bool keyPressed(const std::string& name) const { return keys_.count(name) > 0; }

    // Backend side.
    void fingerDown(int fingerId, Vector2 pos);
    void fingerMove(int fingerId, Vector2 pos);
    void fingerUp(int fingerId, Vector2 pos);
    void fingerUp(int fingerId);
    /// Lifts one finger as cancelled (the system took the touch away).
    void fingerCancel(int fingerId);
    /// Lifts every finger as cancelled (window lost focus).
    void cancelAll();
    void keyDown(const std::string& name) { pendingKeys_.insert(name); }
    /// Called by the engine at the start of each frame.
    void beginFrame();

private:
    struct Raw {
        int fingerId;
        Vector2 pos;
        bool down = false, up = false, moved = false, cancel = false;
    };
    Raw& raw(int fingerId);
    std::vector<Touch> touches_;
    std::vector<Raw> pending_;
    std::set<std::string> keys_, pendingKeys_;
    Gyroscope gyro_;
    Screen screen_;
};

}  // namespace bk
