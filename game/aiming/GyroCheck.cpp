/*
 * At start and on every update, destroys its own object if a gyroscope is present, and otherwise
 * sets the notice's text from the aim setting.
 */
#include "game/aiming/GyroCheck.h"

#include "game/settings/PlayerChoices.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"

namespace bk {

void GyroCheck::check() {
    if (input().gyro().present) {
        scene().destroy(&gameObject());
        return;
    }
    if (!noticeText) return;
    // False stands for the absent gyroscope, already established above.
    if (auto* t = noticeText->getComponent<Text>()) t->text = choice::aimByDrag(settings(), false) ? kDragText : kMotionText;
}

void GyroCheck::inspect(Inspector& in) { in.field("noticeText", noticeText); }

}  // namespace bk
