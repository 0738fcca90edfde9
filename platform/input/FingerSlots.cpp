/*
 * Gives each system finger and the mouse button a small touch id and passes their events to the
 * feed under that id. A press claims an id, a move looks it up, and a lift or cancel reports it to
 * the feed and then frees it. The finger map and the mouse flag together decide which ids are
 * taken, so both input kinds can share one feed.
 */
#include "platform/input/FingerSlots.h"

#include "platform/input/Input.h"

namespace bk {

int FingerSlots::slot(int64_t systemId, bool create) {
    auto it = fingers_.find(systemId);
    if (it != fingers_.end()) return it->second;
    // Callers other than a press get -1 for an unknown finger and drop the event.
    if (!create) return -1;
    // The lowest engine id not held by another finger or by the mouse (which owns 0 while down).
    for (int s = 0;; ++s) {
        // With the mouse down and fingers on 1 and 3, 0 and 1 are rejected and 2 is returned.
        bool used = s == 0 && mouseDown_;
        for (auto& [k, v] : fingers_) used = used || v == s;
        if (!used) return fingers_[systemId] = s;
    }
}

void FingerSlots::fingerDown(int64_t systemId, Vector2 pos, InputFeed& feed) {
    feed.fingerDown(slot(systemId, true), pos);
}

void FingerSlots::fingerMove(int64_t systemId, Vector2 pos, InputFeed& feed) {
    if (int s = slot(systemId, false); s >= 0) feed.fingerMove(s, pos);
}

void FingerSlots::fingerUp(int64_t systemId, Vector2 pos, InputFeed& feed) {
    if (int s = slot(systemId, false); s >= 0) {
        feed.fingerUp(s, pos);
        fingers_.erase(systemId);
    }
}

void FingerSlots::fingerCancel(int64_t systemId, InputFeed& feed) {
    if (int s = slot(systemId, false); s >= 0) {
        feed.fingerCancel(s);
        fingers_.erase(systemId);
    }
}

bool FingerSlots::mouseDown(Vector2 pos, InputFeed& feed) {
    if (mouseDown_) return false;
    // A finger already holding id 0 keeps it; the mouse then waits for its own press.
    for (auto& [k, v] : fingers_)
        if (v == 0) return false;
    mouseDown_ = true;
    feed.fingerDown(0, pos);
    return true;
}

void FingerSlots::mouseMove(Vector2 pos, InputFeed& feed) {
    if (mouseDown_) feed.fingerMove(0, pos);
}

bool FingerSlots::mouseUp(Vector2 pos, InputFeed& feed) {
    if (!mouseDown_) return false;
    mouseDown_ = false;
    feed.fingerUp(0, pos);
    return true;
}

void FingerSlots::cancelAll(InputFeed& feed) {
    feed.cancelAll();
    fingers_.clear();
    mouseDown_ = false;
}

}  // namespace bk
