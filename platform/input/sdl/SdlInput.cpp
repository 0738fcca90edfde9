/*
 * Translates SDL mouse, wheel, finger and key events into calls on the input feed, with finger
 * positions in drawable pixels. Presses, moves and lifts go through the shared finger slots, which
 * pick the touch ids, while wheel turns and keys go straight to the feed. The sizes should be set
 * before events arrive, because positions are computed from them.
 */
#include "platform/input/sdl/SdlInput.h"

#include <cctype>

#include "platform/input/Input.h"

namespace bk {

void SdlInputMapper::setSizes(int windowW, int windowH, int drawableW, int drawableH) {
    drawableW_ = drawableW > 0 ? drawableW : 1;
    drawableH_ = drawableH > 0 ? drawableH : 1;
    // An 800-pixel drawable in a 400-unit window gives a scale of 2; a window size of zero or less
    // gives 1, avoiding a division by zero.
    scaleX_ = windowW > 0 ? static_cast<float>(drawableW_) / static_cast<float>(windowW) : 1;
    scaleY_ = windowH > 0 ? static_cast<float>(drawableH_) / static_cast<float>(windowH) : 1;
}

std::string SdlInputMapper::keyName(SDL_Keycode key) {
    std::string n = SDL_GetKeyName(key);
    // The cast matters for non-ASCII names: tolower is undefined for negative char values.
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n;
}

bool SdlInputMapper::handle(const SDL_Event& e, InputFeed& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can synthesize mouse events from touches; taking them too would report one
            // finger twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            Vector2 p = relative_ ? relativePos_ : toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) slots_.mouseDown(p, input);
            else slots_.mouseUp(p, input);
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            motion_ = motion_ + Vector2{static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)};
            if (!relative_) slots_.mouseMove(toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), input);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            float notches = e.wheel.preciseY;
            // A flipped wheel reports reversed values, so negating them restores the usual sign.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            input.wheelTurned(notches, relative_ ? relativePos_ : toPixels(static_cast<float>(x), static_cast<float>(y)));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
            // SDL normalizes finger coordinates to 0..1, so x 0.5 on a 720-pixel drawable becomes
            // 360.
            Vector2 p{e.tfinger.x * static_cast<float>(drawableW_), e.tfinger.y * static_cast<float>(drawableH_)};
            if (e.type == SDL_FINGERDOWN) slots_.fingerDown(e.tfinger.fingerId, p, input);
            else if (e.type == SDL_FINGERMOTION) slots_.fingerMove(e.tfinger.fingerId, p, input);
            else slots_.fingerUp(e.tfinger.fingerId, p, input);
            return true;
        }
        case SDL_KEYDOWN:
            // Auto-repeats count as handled but are not fed, so a held key reads pressed only
            // once.
            if (e.key.repeat) return true;
            input.keyDown(keyName(e.key.keysym.sym));
            return true;
        default: return false;
    }
}

void SdlInputMapper::cancelAll(InputFeed& input) { slots_.cancelAll(input); }

}  // namespace bk
