/*
 * Steps a new player through drawing, releasing and aiming. Each playing frame turns touch and
 * view into the flags drawn, released and aimed, and hint() returns the first one still open, so a
 * step done early is skipped later. Once the stored key is 1, update only keeps the panel hidden.
 */
#include "game/flow/Coaching.h"

#include "game/bow/DrawRules.h"
#include "game/bow/Shoot.h"
#include "game/settings/PlayerChoices.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

const char* Coaching::hint() const {
    if (!drawn) return "Hold to draw";
    if (!released) return "Release to shoot";
    if (!aimed) return choice::aimByDrag(settings(), input().gyro().present) ? "Drag to aim" : "Turn your phone to aim";
    return nullptr;
}

void Coaching::update() {
    GameObject* p = panel.get();
    // An inactive controller object means the game is over, while a merely disabled controller is
    // a pause that hides the panel without ending the hints.
    const bool inGame = shoot && shoot->gameObject().activeInHierarchy();
    // The first game is over (the game-over view switched the aiming rig off): the hints had
    // their game, whatever was left undone.
    if (seen && !inGame && settings().getInt(kDoneKey) != 1) settings().setInt(kDoneKey, 1);
    const bool done = settings().getInt(kDoneKey) == 1;
    const bool playing = inGame && shoot->enabled();
    if (done || !playing) {
        if (p && p->activeSelf()) p->setActive(false);
        return;
    }

    // What the player did this frame.
    const Input& in = input();
    const bool held = in.touchCount() > 0 && in.getTouch(0).phase != TouchPhase::Ended &&
                      in.getTouch(0).phase != TouchPhase::Canceled;
    if (held && shoot->GetDrawTime() >= kChargedDraw) charged = drawn = true;
    // Only a touch that reached kChargedDraw counts as a shot; letting go earlier leaves the hint
    // standing.
    if (charged && !held) {
        released = true;
        charged = false;
    }
    if (aimRig) {
        const Vector3 forward = aimRig->transform().forward();
        // Measured from the first playing frame and not summed up: 10 degrees left, then back,
        // never reaches 15.
        if (!aimFromSet) aimFrom = forward, aimFromSet = true;
        if (Vector3::angle(aimFrom, forward) >= turnToDismiss) aimed = true;
    }

    const char* now = hint();
    if (!now) {
        settings().setInt(kDoneKey, 1);
        if (p) p->setActive(false);
        return;
    }
    if (p && !p->activeSelf()) p->setActive(true);
    seen = true;
    if (text && text->text != now) text->text = now;
}

void Coaching::inspect(Inspector& in) {
    in.field("turnToDismiss", turnToDismiss);
    in.field("drawn", drawn);
    in.field("released", released);
    in.field("aimed", aimed);
    in.field("seen", seen);
}

}  // namespace bk
