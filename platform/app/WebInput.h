#pragma once
#include <emscripten/html5.h>

#include <string>

#include "platform/core/Vector3.h"
#include "platform/input/DeviceOrientation.h"
#include "platform/input/FingerSlots.h"
#include "platform/input/Input.h"
#include "platform/input/sdl/VirtualGyro.h"

namespace bk {

class Scene;

/// The browser's input as the engine's: touches (touch 0 is the first finger down) and the mouse
/// as touch 0, the device's orientation and motion as the gyroscope, and on a computer the
/// desktop's virtual gyroscope turned by the captured mouse and the arrow keys.
class WebInput {
public:
    /// Listens on the canvas (a CSS selector) and the window; `input` receives the touches.
    WebInput(const char* canvas, InputFeed input);
    /// Pixels of the drawing buffer per CSS pixel, for touch positions.
    void setPixelRatio(double ratio) { ratio_ = ratio; }
    /// The scene whose buttons the mouse must not capture over (null until it is built).
    void setScene(const Scene* scene, int w, int h) { scene_ = scene, w_ = w, h_ = h; }

    /// A `deviceorientation` event with angles (the page drops events that carry none).
    void orientation(DeviceAngles a);
    /// A `devicemotion` event's rotation rate (degrees per second about device x, y, z).
    void motion(float alphaRate, float betaRate, float gammaRate);
    /// Writes this frame's gyroscope into the engine (the virtual one until the device reports).
    void updateGyro(float seconds);
    /// Lifts every finger (the page was hidden).
    void cancelAll();
    /// Lets a captured mouse go once the game no longer wants it captured (it aims by dragging).
    void followCursor();

    /// Whether a finger has touched the canvas yet (the device has a touch screen).
    bool hadTouch() const { return firstTouchMs_ >= 0; }
    /// Milliseconds (emscripten_get_now) of the first touch, -1 before it.
    double firstTouchMs() const { return firstTouchMs_; }
    /// The device reported its orientation at least once.
    bool hasSensor() const { return sensor_; }

private:
    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* self);
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* self);
    static EM_BOOL onWheel(int type, const EmscriptenWheelEvent* e, void* self);
    /// A browser's key name ("ArrowLeft", " ", "F11", "o") as the engine's ("left", "space", ...).
    static std::string keyName(const char* key);
    bool pointerLocked() const;

    const char* canvas_;
    InputFeed input_;
    const Scene* scene_ = nullptr;
    int w_ = 1, h_ = 1;
    double ratio_ = 1;
    FingerSlots slots_;              ///< the browser's touches and the mouse as the engine's touch ids
    Vector2 motion_;                 ///< captured mouse movement since the last frame (CSS pixels)
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    double firstTouchMs_ = -1;
    bool sensor_ = false;
    Quaternion attitude_;
    Vector3 rate_;
    VirtualGyroscope virtual_;
};

}  // namespace bk
