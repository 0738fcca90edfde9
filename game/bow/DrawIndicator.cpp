#include "game/bow/DrawIndicator.h"

#include <algorithm>

#include "game/bow/DrawRules.h"
#include "game/bow/Shoot.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void DrawIndicator::update() {
    const float draw = shoot ? shoot->GetDrawTime() : 0;
    shown = drawPower(draw);
    // During a tap (no charge yet) the ticks fade in at the open radius, so a quick tap barely
    // shows and a held draw is seen from its first moment.
    const float fadeIn = std::clamp(draw / kChargedDraw, 0.0f, 1.0f);
    const float radius = openRadius + (closedRadius - openRadius) * shown;
    Color c = shown >= 1 ? fullColor : drawingColor;
    c.a *= shown > 0 ? 1 : 0.6f * fadeIn;
    const Vector2 dirs[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (int i = 0; i < 4; ++i) {
        GameObject* t = ticks[i].get();
        if (!t) continue;
        const bool visible = c.a > 0;
        if (t->activeSelf() != visible) t->setActive(visible);
        if (auto* rt = t->getComponent<RectTransform>()) rt->anchoredPosition = {dirs[i].x * radius, dirs[i].y * radius};
        if (auto* img = t->getComponent<Image>()) img->color = c;
    }
}

void DrawIndicator::inspect(Inspector& in) {
    in.field("openRadius", openRadius);
    in.field("closedRadius", closedRadius);
    in.field("shown", shown);
}

}  // namespace bk
