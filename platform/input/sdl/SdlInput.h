#pragma once
#include <SDL2/SDL.h>

#include <string>

#include "platform/core/Vector3.h"
#include "platform/input/FingerSlots.h"

namespace bk {

class InputFeed;

/// Turns SDL events into the engine's touches and keys. The left mouse button and a real
/// touch screen are touch 0; SDL's mouse events made from fingers, and its finger events made
/// from the mouse, are ignored so one press counts once.
class SdlInputMapper {
public:
    /// Window size in points and drawable size in pixels (they differ on high-DPI screens).
    void setSizes(int windowW, int windowH, int drawableW, int drawableH);
    /// While set, the mouse is in relative mode: presses land at `relativeTouchPos`, pixels.
    void setRelative(bool relative, Vector2 relativeTouchPos) {
        relative_ = relative;
        relativePos_ = relativeTouchPos;
    }
    /// Feeds one event; returns true when it was a touch, mouse button or key event it used.
    bool handle(const SDL_Event& e, InputFeed& input);
    /// Lifts every touch (focus lost).
    void cancelAll(InputFeed& input);
    /// Mouse motion collected since the last call, in window points (for the virtual gyroscope).
    Vector2 takeMouseMotion() {
        Vector2 m = motion_;
        motion_ = {};
        return m;
    }
    /// The engine's name of a key: SDL's name in lower case ("escape", "f11", "space", "left").
    static std::string keyName(SDL_Keycode key);

private:
    Vector2 toPixels(float x, float y) const { return {x * scaleX_, y * scaleY_}; }

    float scaleX_ = 1, scaleY_ = 1;
    int drawableW_ = 1, drawableH_ = 1;
    bool relative_ = false;
    Vector2 relativePos_, motion_;
    FingerSlots slots_;   ///< SDL's fingers and the mouse as the engine's touch ids
};

}  // namespace bk
