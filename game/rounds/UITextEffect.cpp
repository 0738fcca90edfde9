#include "game/rounds/UITextEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"

namespace bk {

void UITextEffect::start() {
    const float x = random().range(-30.0f, 30.0f);
    const float y = random().range(40.0f, 50.0f);
    velocity = {x, y, 0};
}

void UITextEffect::update() {
    const float dt = time().deltaTime();
    // A UI element is placed by its rect; anything else by its transform.
    if (auto* rt = gameObject().getComponent<RectTransform>())
        rt->anchoredPosition = rt->anchoredPosition + Vector2{velocity.x * dt, velocity.y * dt};
    else
        transform().translate(velocity * dt);
    Text* text = gameObject().getComponent<Text>();
    if (!text) return;
    // Alpha falls by 1 per second, so a text that starts at 1 lasts one second and one that starts
    // at 0.5 lasts half as long.
    text->color.a -= dt;
    if (text->color.a <= 0) scene().destroy(&gameObject());
}

void UITextEffect::inspect(Inspector& in) { in.field("velocity", velocity); }

namespace {

/// The canvas a UI element is laid out on, or null.
const GameObject* canvasOf(const GameObject& g) {
    for (const GameObject* p = &g; p; p = p->parent())
        if (p->getComponent<Canvas>()) return p;
    return nullptr;
}

/// Puts a new floating text on the side of its counter with more room, below the others.
void placeBesideCounter(GameObject& counter, GameObject& text) {
    auto* rt = text.getComponent<RectTransform>();
    if (!rt) return;
    const Screen& screen = counter.scene().services().input.screen();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    if (const GameObject* canvas = canvasOf(counter)) {
        const Rect c = UiSystem::rectOf(counter, w, h), area = UiSystem::rectOf(*canvas, w, h);
        const float right = area.x + area.w - (c.x + c.w), left = c.x - area.x;
        if (left > right) {
            rt->anchorMin.x = rt->anchorMax.x = 1 - rt->anchorMin.x;
            rt->pivot.x = 1 - rt->pivot.x;
            rt->anchoredPosition.x = -rt->anchoredPosition.x;
            if (auto* t = text.getComponent<Text>()) t->align = TextAlign::Right;
        }
    }
    // Earlier texts drift up from the same start, slower than a line a second: one that still
    // overlaps it sends the new one below the lowest of them.
    const float line = rt->sizeDelta.y, start = rt->anchoredPosition.y;
    float lowest = start;
    bool covered = false;
    for (const GameObject* other : counter.children()) {
        if (other == &text || other->isDestroyed() || !other->getComponent<UITextEffect>()) continue;
        const auto* o = other->getComponent<RectTransform>();
        if (!o) continue;
        lowest = std::min(lowest, o->anchoredPosition.y);
        if (std::abs(o->anchoredPosition.y - start) < line) covered = true;
    }
    if (covered) rt->anchoredPosition.y = lowest - line;
}

}  // namespace

void showFloatingText(const Template& floatingText, GameObject* counter, const std::string& text, Color color) {
    if (!floatingText.valid() || !counter) return;
    GameObject* g = counter->scene().instantiate(floatingText, counter);
    if (!g) return;
    placeBesideCounter(*counter, *g);
    if (auto* t = g->getComponent<Text>()) {
        t->color = color;
        t->text = text;
    }
}

}  // namespace bk
