/*
 * Divides the centre of an element's pixel rect by the screen size: a centre at x 480 on a 1920
 * wide screen gives 0.25.
 */
#include "platform/ui/PressPoint.h"

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace bk {

std::optional<Vector2> pressPoint(const GameObject& element, const Screen& screen) {
    auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    Rect r = UiSystem::screenRectOf(element, w, h);
    if (r.w <= 0 || r.h <= 0) return std::nullopt;
    Vector2 c = r.center();
    return Vector2{c.x / w, c.y / h};
}

}  // namespace bk
