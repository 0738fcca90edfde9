#include "platform/input/Input.h"

#include <algorithm>

namespace bk {

Input::Raw& Input::raw(int fingerId) {
    for (auto& r : pending_)
        if (r.fingerId == fingerId) return r;
    pending_.push_back({fingerId, {}});
    return pending_.back();
}

void Input::fingerDown(int fingerId, Vector2 pos) {
    // A finger that went up earlier in this same frame and comes down again: deliver the first press
    // first; the new one starts in the next frame.
    Raw& r = raw(fingerId);
    if (r.up) {
        pending_.push_back({fingerId, pos, true});
        return;
    }
    r.down = true;
    r.pos = pos;
}

void Input::fingerMove(int fingerId, Vector2 pos) {
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        if (it->fingerId == fingerId) {
            it->pos = pos;
            it->moved = true;
            return;
        }
    Raw& r = raw(fingerId);
    r.pos = pos;
    r.moved = true;
}

void Input::fingerUp(int fingerId, Vector2 pos) {
    Raw& r = raw(fingerId);
    r.up = true;
    r.pos = pos;
}

void Input::fingerUp(int fingerId) {
    Vector2 pos;
    for (auto& t : touches_)
        if (t.fingerId == fingerId) pos = t.position;
    for (auto& r : pending_)
        if (r.fingerId == fingerId && (r.down || r.moved)) pos = r.pos;
    fingerUp(fingerId, pos);
}

void Input::fingerCancel(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) {
            Raw& r = raw(fingerId);
            r.cancel = true;
            r.pos = t.position;
        }
    for (auto& r : pending_)
        if (r.fingerId == fingerId && r.down) r.cancel = true;
}

void Input::cancelAll() {
    std::vector<int> fingers;
    for (auto& t : touches_) fingers.push_back(t.fingerId);
    for (auto& r : pending_) fingers.push_back(r.fingerId);
    for (int f : fingers) fingerCancel(f);
}

void Input::beginFrame() {
    keys_ = std::move(pendingKeys_);
    pendingKeys_.clear();
    wheel_ = pendingWheel_;
    wheelAt_ = pendingWheelAt_;
    pendingWheel_ = 0;
    // Touches that ended or were cancelled last frame are gone now.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;

    std::vector<Raw> later;
    for (auto& r : pending_) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == r.fingerId; });
        if (r.down && it == touches_.end()) {
            touches_.push_back({r.fingerId, r.pos, TouchPhase::Began});
            if (r.up || r.cancel) later.push_back({r.fingerId, r.pos, false, r.up, false, r.cancel});
            continue;
        }
        if (r.down) {  // pressed again while its previous touch is still on record: next frame
            later.push_back(r);
            continue;
        }
        if (it == touches_.end()) continue;  // an up or move for a finger we never saw go down
        it->position = r.pos;
        if (r.cancel) it->phase = TouchPhase::Canceled;
        else if (r.up) it->phase = TouchPhase::Ended;
        else if (r.moved) it->phase = TouchPhase::Moved;
    }
    pending_ = std::move(later);
}

}  // namespace bk
