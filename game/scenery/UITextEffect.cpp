#include "game/scenery/UITextEffect.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

/// How far a floating text can move in its second, canvas units: up, and to either side.
constexpr float kDriftUp = 50, kDriftSide = 30;
/// How many lines below its first place a floating text may go to find a clear one.
constexpr int kLinesDown = 4;

/// What else the canvas shows that a floating text must not cross: texts and buttons, but not
/// the counter it belongs to nor other floating texts.
void collectObstacles(const GameObject& g, const GameObject& counter, float w, float h, std::vector<Rect>& out) {
    if (!g.activeSelf() || g.isDestroyed() || &g == &counter || g.getComponent<UITextEffect>()) return;
    const Text* t = g.getComponent<Text>();
    if ((t && !t->text.empty()) || g.getComponent<Button>()) out.push_back(UiSystem::rectOf(g, w, h));
    for (const GameObject* c : g.children()) collectObstacles(*c, counter, w, h, out);
}

bool overlaps(const Rect& a, const Rect& b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

/// Puts a new floating text beside its counter: on the side with more room, below the floating
/// texts still there, and where its path over its second crosses no other text or button shown
/// (the other side, or a few lines lower, when the first place would).
void placeBesideCounter(GameObject& counter, GameObject& text) {
    auto* rt = text.getComponent<RectTransform>();
    if (!rt) return;
    const Screen& screen = counter.scene().services().input.screen();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);

    const GameObject* canvas = canvasOf(counter);
    if (!canvas) return;
    const Rect c = UiSystem::rectOf(counter, w, h), area = UiSystem::rectOf(*canvas, w, h);
    using Place = RectTransform::Place;
    const Place right{rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta};   // the template's own
    Place left = right;
    left.anchorMin.x = left.anchorMax.x = 1 - right.anchorMin.x;
    left.pivot.x = 1 - right.pivot.x;
    left.anchoredPosition.x = -right.anchoredPosition.x;
    const bool leftFirst = c.x - area.x > area.x + area.w - (c.x + c.w);
    std::vector<Rect> obstacles, earlier;
    for (const GameObject* g : canvas->children()) collectObstacles(*g, counter, w, h, obstacles);
    // Earlier floating texts drift up with it, at most 10 a second faster or slower: enough that
    // they do not overlap where it starts.
    for (const GameObject* other : counter.children())
        if (other != &text && !other->isDestroyed() && other->getComponent<UITextEffect>())
            earlier.push_back(UiSystem::rectOf(*other, w, h));

    auto put = [&](bool onLeft, float y) {
        const Place& side = onLeft ? left : right;
        rt->anchorMin = side.anchorMin;
        rt->anchorMax = side.anchorMax;
        rt->pivot = side.pivot;
        rt->anchoredPosition = {side.anchoredPosition.x, y};
        if (auto* t = text.getComponent<Text>()) t->align = onLeft ? TextAlign::Right : TextAlign::Left;
    };
    auto clear = [&] {
        const Rect r = UiSystem::rectOf(text, w, h);
        if (r.x < area.x || r.x + r.w > area.x + area.w) return false;
        const Rect path{r.x - kDriftSide, r.y, r.w + 2 * kDriftSide, r.h + kDriftUp};
        return std::none_of(obstacles.begin(), obstacles.end(), [&](const Rect& o) { return overlaps(path, o); }) &&
               std::none_of(earlier.begin(), earlier.end(), [&](const Rect& o) { return overlaps(r, o); });
    };
    const float line = right.sizeDelta.y, start = right.anchoredPosition.y;
    const int lines = kLinesDown + static_cast<int>(earlier.size());
    for (int k = 0; k <= lines; ++k)
        for (bool onLeft : {leftFirst, !leftFirst}) {
            put(onLeft, start - line * static_cast<float>(k));
            if (clear()) return;
        }
    // Nowhere clear of everything: below the earlier texts on the side with more room.
    float lowest = start + line;
    for (const GameObject* other : counter.children())
        if (other != &text && !other->isDestroyed() && other->getComponent<UITextEffect>())
            if (const auto* o = other->getComponent<RectTransform>()) lowest = std::min(lowest, o->anchoredPosition.y);
    put(leftFirst, std::min(start, lowest - line));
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
