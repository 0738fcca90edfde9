#include "game/aiming/DragAim.h"

#include <algorithm>

#include "game/aiming/CamRot.h"
#include "game/aiming/DragRules.h"
#include "game/settings/PlayerChoices.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/storage/Settings.h"

namespace bk {

void DragAim::update() {
    Input& in = input();
    const bool drag = choice::aimByDrag(settings(), in.gyro().present);
    // A mouse aims by its virtual gyroscope while captured; dragging, it is a finger.
    in.cursor().captureForAiming = !drag;
    if (auto* gyroRig = gameObject().getComponent<CamRot>()) gyroRig->setEnabled(!drag);
    if (!drag) {
        dragging = tracking = false;
        return;
    }
    if (!dragging) {
        // Dragging takes over from wherever the view looks now, without its roll.
        const AimAngles now = aimOf(transform().eulerAngles());
        heading = now.heading;
        pitch = now.pitch;
        dragging = true;
    }
    follow();
    transform().setEulerAngles({pitch, heading, 0});
}

void DragAim::follow() {
    const Input& in = input();
    // Paused, a finger on the pause panel does not turn the view.
    if (in.touchCount() == 0 || time().timeScale() == 0) {
        tracking = false;
        return;
    }
    const Touch& t = in.getTouch(0);
    // A new finger (or the second one, once the first has gone) starts from where it is, so the
    // view never leaps by the distance between two fingers.
    if (!tracking || t.fingerId != finger || t.phase == TouchPhase::Began) {
        tracking = true;
        finger = t.fingerId;
        last = t.position;
        return;
    }
    if (t.phase == TouchPhase::Canceled) return;
    const Screen& s = in.screen();
    const float shortSide = static_cast<float>(std::min(s.width, s.height));
    const AimAngles next = dragAim({heading, pitch}, t.position - last, shortSide, choice::dragSensitivity(settings()));
    heading = next.heading;
    pitch = next.pitch;
    last = t.position;
}

void DragAim::inspect(Inspector& in) {
    in.field("dragging", dragging);
    in.field("tracking", tracking);
    in.field("finger", finger);
    in.field("heading", heading);
    in.field("pitch", pitch);
}

}  // namespace bk
