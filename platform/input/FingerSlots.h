#pragma once
#include <cstdint>
#include <map>

#include "platform/core/Vector3.h"

namespace bk {

class InputFeed;

/// How every backend turns the system's pointers into the engine's touches, written once. The
/// mouse's button is touch 0. A finger (any id the system hands out) takes the lowest touch id
/// that no other finger holds and that the held mouse button does not, and keeps it until it
/// lifts. A mouse press while a finger holds 0 is dropped: the mouse then waits for its own next
/// press. Events of a finger the slots do not know (it went down before a cancel) are dropped.
class FingerSlots {
public:
    /// A system finger went down at pixel `pos`.
    void fingerDown(int64_t systemId, Vector2 pos, InputFeed& feed);
    /// A system finger moved.
    void fingerMove(int64_t systemId, Vector2 pos, InputFeed& feed);
    /// A system finger lifted; its touch id is free again.
    void fingerUp(int64_t systemId, Vector2 pos, InputFeed& feed);
    /// The system took a finger away (a call came in, a gesture of its own): its touch reads
    /// cancelled, not ended, and its id is free again.
    void fingerCancel(int64_t systemId, InputFeed& feed);
    /// The mouse's button went down; false when dropped (already down, or a finger holds 0).
    bool mouseDown(Vector2 pos, InputFeed& feed);
    /// The mouse moved; it moves touch 0 only while its button is down.
    void mouseMove(Vector2 pos, InputFeed& feed);
    /// The mouse's button went up; false when it was not down.
    bool mouseUp(Vector2 pos, InputFeed& feed);
    /// Whether the mouse's button holds touch 0.
    bool mouseHeld() const { return mouseDown_; }
    /// Lifts every touch as cancelled and forgets every finger (focus lost, page hidden).
    void cancelAll(InputFeed& feed);

private:
    int slot(int64_t systemId, bool create);

    std::map<int64_t, int> fingers_;   ///< system finger → engine touch id
    bool mouseDown_ = false;
};

}  // namespace bk
