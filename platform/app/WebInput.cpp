#include "platform/app/WebInput.h"

#include <cctype>
#include <cstring>
#include <string>

#include "platform/app/AppUi.h"
#include "platform/input/Input.h"

namespace bk {

namespace {
/// The settings a mouse turns the view with: the desktop's default turning speed.
constexpr float kSensitivity = VirtualGyroscope::kDefaultSensitivity;
}

WebInput::WebInput(const char* canvas, InputFeed input) : canvas_(canvas), input_(input) {
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    emscripten_set_wheel_callback(canvas, this, EM_TRUE, onWheel);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
    virtual_.applyTo(input_.gyro());
}

EM_BOOL WebInput::onTouch(int type, const EmscriptenTouchEvent* e, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    if (in.firstTouchMs_ < 0) in.firstTouchMs_ = emscripten_get_now();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        Vector2 p{static_cast<float>(t.targetX * in.ratio_), static_cast<float>(t.targetY * in.ratio_)};
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) in.slots_.fingerDown(t.identifier, p, in.input_);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) in.slots_.fingerMove(t.identifier, p, in.input_);
        else if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) in.slots_.fingerCancel(t.identifier, in.input_);
        else in.slots_.fingerUp(t.identifier, p, in.input_);
    }
    // Handled: the page neither scrolls, zooms nor opens a menu, and sends no mouse events after.
    return EM_TRUE;
}

bool WebInput::pointerLocked() const {
    EmscriptenPointerlockChangeEvent s{};
    return emscripten_get_pointerlock_status(&s) == EMSCRIPTEN_RESULT_SUCCESS && s.isActive;
}

EM_BOOL WebInput::onMouse(int type, const EmscriptenMouseEvent* e, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    const bool locked = in.pointerLocked();
    // Locked, the pointer stays in the middle of the canvas, as the desktop's captured mouse does.
    Vector2 p = locked ? Vector2{in.w_ / 2.0f, in.h_ / 2.0f}
                       : Vector2{static_cast<float>(e->targetX * in.ratio_), static_cast<float>(e->targetY * in.ratio_)};
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (e->button != 0) return EM_FALSE;
            // A click on the scene (not on a button) captures the mouse for aiming and only captures.
            // While the game aims by dragging the mouse stays a finger and is never captured.
            if (!locked && in.scene_ && !in.sensor_ && in.input_.input().cursor().captureForAiming &&
                !overUi(*in.scene_, p, in.w_, in.h_)) {
                emscripten_request_pointerlock(in.canvas_, EM_FALSE);
                return EM_TRUE;
            }
            in.slots_.mouseDown(p, in.input_);
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (e->button != 0) return EM_FALSE;
            return in.slots_.mouseUp(p, in.input_) ? EM_TRUE : EM_FALSE;
        default:
            if (locked) {
                in.motion_ = in.motion_ + Vector2{static_cast<float>(e->movementX), static_cast<float>(e->movementY)};
            } else {
                in.slots_.mouseMove(p, in.input_);
            }
            return EM_FALSE;
    }
}

EM_BOOL WebInput::onWheel(int, const EmscriptenWheelEvent* e, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    // The browser counts pixels, lines or pages, positive down the page; the engine counts
    // notches of about three lines (100 pixels), positive up.
    double notches = e->deltaMode == DOM_DELTA_PIXEL ? e->deltaY / 100.0
                     : e->deltaMode == DOM_DELTA_LINE ? e->deltaY / 3.0
                                                      : e->deltaY * 3.0;
    Vector2 p{static_cast<float>(e->mouse.targetX * in.ratio_), static_cast<float>(e->mouse.targetY * in.ratio_)};
    in.input_.wheelTurned(static_cast<float>(-notches), p);
    return EM_TRUE;   // the page itself does not scroll
}

// "ArrowLeft" loses its first five letters and becomes "left"; "Escape" becomes "escape". The cast
// to unsigned char matters because std::tolower is undefined for negative values, which bytes of
// non-ASCII keys can be.
std::string WebInput::keyName(const char* key) {
    std::string n = key;
    if (n == " ") return "space";
    if (n.rfind("Arrow", 0) == 0) n = n.substr(5);
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n;
}

EM_BOOL WebInput::onKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
    auto& in = *static_cast<WebInput*>(self);
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // The engine names keys as the desktop does: "escape", "space", "left", "f11", "o", ...
    if (down && !e->repeat) in.input_.keyDown(keyName(e->key));
    // Arrows are tracked as held state for updateGyro(). They return true to stop the page from
    // scrolling, while other keys keep their browser action.
    if (std::strcmp(e->key, "ArrowLeft") == 0) in.left_ = down;
    else if (std::strcmp(e->key, "ArrowRight") == 0) in.right_ = down;
    else if (std::strcmp(e->key, "ArrowUp") == 0) in.up_ = down;
    else if (std::strcmp(e->key, "ArrowDown") == 0) in.down_ = down;
    else return EM_FALSE;
    return EM_TRUE;
}

void WebInput::orientation(DeviceAngles a) {
    sensor_ = true;
    attitude_ = deviceAttitude(a);
}

void WebInput::motion(float alphaRate, float betaRate, float gammaRate) {
    rate_ = deviceRotationRate(alphaRate, betaRate, gammaRate);
}

// Once orientation() has run, the device's values win for good and mouse and arrows no longer turn
// the view. Otherwise mouse movement counts as a distance, whereas keys are a rate times seconds:
// right held for 0.5 s adds half of kKeyRate, and opposite keys cancel out.
void WebInput::updateGyro(float seconds) {
    Gyroscope& g = input_.gyro();
    if (sensor_) {
        g.present = true;
        g.attitude = attitude_;
        g.rotationRateUnbiased = rate_;
        return;
    }
    Vector2 turn = motion_ * kSensitivity;
    motion_ = {};
    // Browser y grows downwards, but a positive turn.y is what the up key gives.
    turn.y = -turn.y;
    float k = VirtualGyroscope::kKeyRate * seconds;
    turn.x += (right_ ? k : 0) - (left_ ? k : 0);
    turn.y += (up_ ? k : 0) - (down_ ? k : 0);
    const bool present = g.present;
    virtual_.turn(turn.x, turn.y, seconds);
    virtual_.applyTo(g);
    g.present = present;  // the app decides whether a touch device without sensors has one
}

void WebInput::followCursor() {
    if (!input_.input().cursor().captureForAiming && pointerLocked()) emscripten_exit_pointerlock();
}

void WebInput::cancelAll() {
    slots_.cancelAll(input_);
    left_ = right_ = up_ = down_ = false;
}

}  // namespace bk
