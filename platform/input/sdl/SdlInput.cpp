#include "platform/input/sdl/SdlInput.h"

#include <cctype>

#include "platform/input/Input.h"

namespace bk {

void SdlInputMapper::setSizes(int windowW, int windowH, int drawableW, int drawableH) {
    drawableW_ = drawableW > 0 ? drawableW : 1;
    drawableH_ = drawableH > 0 ? drawableH : 1;
    scaleX_ = windowW > 0 ? static_cast<float>(drawableW_) / static_cast<float>(windowW) : 1;
    scaleY_ = windowH > 0 ? static_cast<float>(drawableH_) / static_cast<float>(windowH) : 1;
}

std::string SdlInputMapper::keyName(SDL_Keycode key) {
    std::string n = SDL_GetKeyName(key);
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return n;
}

int SdlInputMapper::fingerSlot(SDL_FingerID id, bool create) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest engine id not held by another finger or by the mouse (which owns 0 while down).
    for (int slot = 0;; ++slot) {
        bool used = slot == 0 && mouseDown_;
        for (auto& [k, v] : fingers_) used = used || v == slot;
        if (!used) return fingers_[id] = slot;
    }
}

bool SdlInputMapper::handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            Vector2 p = relative_ ? relativePos_ : toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                if (mouseDown_) return true;
                // A finger already holding id 0 keeps it; the mouse then waits for its own press.
                for (auto& [k, v] : fingers_)
                    if (v == 0) return true;
                mouseDown_ = true;
                input.fingerDown(0, p);
            } else {
                if (!mouseDown_) return true;
                mouseDown_ = false;
                input.fingerUp(0, p);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            motion_ = motion_ + Vector2{static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)};
            if (mouseDown_ && !relative_)
                input.fingerMove(0, toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
            float notches = e.wheel.preciseY;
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
            Vector2 p{e.tfinger.x * static_cast<float>(drawableW_), e.tfinger.y * static_cast<float>(drawableH_)};
            int slot = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) return true;
            if (e.type == SDL_FINGERDOWN) input.fingerDown(slot, p);
            else if (e.type == SDL_FINGERMOTION) input.fingerMove(slot, p);
            else {
                input.fingerUp(slot, p);
                fingers_.erase(e.tfinger.fingerId);
            }
            return true;
        }
        case SDL_KEYDOWN:
            if (e.key.repeat) return true;
            input.keyDown(keyName(e.key.keysym.sym));
            return true;
        default: return false;
    }
}

void SdlInputMapper::cancelAll(Input& input) {
    input.cancelAll();
    fingers_.clear();
    mouseDown_ = false;
}

}  // namespace bk
