#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollArea.h"

namespace bk {

float Canvas::scaleFactor(float w, float h) const {
    float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

void Button::press() {
    if (!interactable) return;
    auto handlers = onClick_;  // a handler may add listeners
    for (auto& h : handlers) h();
}

void Slider::setValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    if (v == value_) return;
    value_ = v;
    auto handlers = onChange_;
    for (auto& h : handlers) h(v);
}

void Slider::setValueWithoutNotify(float v) { value_ = std::clamp(v, minValue, maxValue); }

void Slider::inspect(Inspector& in) {
    in.computed("value", [this] { return value_; }, [this](double v) { setValue(static_cast<float>(v)); });
    in.field("interactable", interactable);
}

namespace {
const Canvas* canvasOf(const GameObject& g) {
    for (const GameObject* p = &g; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c;
    return nullptr;
}

Rect layout(const GameObject& g, const Rect& canvasRect) {
    if (g.getComponent<Canvas>()) return canvasRect;
    Rect parent = g.parent() ? layout(*g.parent(), canvasRect) : canvasRect;
    const RectTransform* rt = g.getComponent<RectTransform>();
    if (!rt) return parent;
    float ax0 = parent.x + parent.w * rt->anchorMin.x, ay0 = parent.y + parent.h * rt->anchorMin.y;
    float ax1 = parent.x + parent.w * rt->anchorMax.x, ay1 = parent.y + parent.h * rt->anchorMax.y;
    Vector3 s = g.transform().localScale();
    float w = (ax1 - ax0 + rt->sizeDelta.x), h = (ay1 - ay0 + rt->sizeDelta.y);
    float px = ax0 + (ax1 - ax0) * rt->pivot.x + rt->anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * rt->pivot.y + rt->anchoredPosition.y;
    // Scale shrinks the rect about its pivot (health bars use the x scale).
    return {px - w * rt->pivot.x * s.x, py - h * rt->pivot.y * s.y, w * s.x, h * s.y};
}

void drawOrder(GameObject& g, std::vector<GameObject*>& out) {
    if (g.isDestroyed() || !g.activeSelf()) return;
    out.push_back(&g);
    for (auto* c : g.children()) drawOrder(*c, out);
}

/// Every active UI element, in the order they are drawn (the last one drawn is on top).
std::vector<GameObject*> uiDrawOrder(Scene& scene) {
    std::vector<GameObject*> order;
    std::vector<GameObject*> canvases;
    for (GameObject* r : scene.roots())
        if (r->activeSelf() && r->getComponent<Canvas>()) canvases.push_back(r);
    std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
        return a->getComponent<Canvas>()->sortOrder < b->getComponent<Canvas>()->sortOrder;
    });
    for (GameObject* c : canvases) drawOrder(*c, order);
    return order;
}

/// The topmost scroll area on screen at a point, if any.
GameObject* scrollAreaAt(const std::vector<GameObject*>& order, Vector2 p, float sw, float sh) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const ScrollArea* a = (*it)->getComponent<ScrollArea>();
        if (a && a->isActiveAndEnabled() && UiSystem::screenRectOf(**it, sw, sh).contains(p) &&
            !clippedByScrollArea(**it, p, sw, sh))
            return *it;
    }
    return nullptr;
}
}  // namespace

Rect UiSystem::rectOf(const GameObject& g, float w, float h) {
    const Canvas* c = canvasOf(g);
    if (!c) return {};
    float k = c->scaleFactor(w, h);
    return layout(g, Rect{0, 0, w / k, h / k});
}

Rect UiSystem::screenRectOf(const GameObject& g, float w, float h) {
    const Canvas* c = canvasOf(g);
    if (!c) return {};
    float k = c->scaleFactor(w, h);
    Rect r = rectOf(g, w, h);
    return {r.x * k, h - (r.y + r.h) * k, r.w * k, r.h * k};
}

void UiSystem::pressShortcuts(Scene& scene, const Input& input) {
    std::vector<Ref<Button>> keyed;
    for (Button* b : scene.live<Button>())
        if (!b->shortcut.empty() && input.keyPressed(b->shortcut)) keyed.emplace_back(b);
    // A handler may hide or destroy another button of the same key; it then stays unpressed.
    for (auto& r : keyed)
        if (Button* b = r.get(); b && b->interactable && b->isActiveAndEnabled()) b->press();
}

void UiSystem::process(Scene& scene, const Input& input) {
    pressShortcuts(scene, input);
    if (auto* b = pressTarget_ ? pressTarget_->getComponent<Button>() : nullptr) b->pressed_ = false;
    float sw = static_cast<float>(input.screen().width), sh = static_cast<float>(input.screen().height);
    // A list keeps within its ends when the screen turns or the list changes.
    for (ScrollArea* a : scene.live<ScrollArea>())
        if (a->isActiveAndEnabled()) a->scrollTo(a->offset(), sw, sh);
    if (input.wheel() != 0)
        if (GameObject* g = scrollAreaAt(uiDrawOrder(scene), input.wheelPosition(), sw, sh)) {
            ScrollArea* a = g->getComponent<ScrollArea>();
            a->scrollTo(a->offset() - input.wheel() * a->wheelStep, sw, sh);
        }
    if (input.touchCount() == 0) {
        pressTarget_ = nullptr;
        dragSlider_ = nullptr;
        dragScroll_ = nullptr;
        return;
    }
    const Touch& t = input.getTouch(0);

    auto hit = [&]() -> GameObject* {
        std::vector<GameObject*> order = uiDrawOrder(scene);
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            GameObject* g = *it;
            Button* b = g->getComponent<Button>();
            Slider* s = g->getComponent<Slider>();
            if ((!b || !b->isActiveAndEnabled()) && (!s || !s->isActiveAndEnabled())) continue;
            if (screenRectOf(*g, sw, sh).contains(t.position) && !clippedByScrollArea(*g, t.position, sw, sh)) return g;
        }
        return nullptr;
    };

    if (t.phase == TouchPhase::Began) {
        GameObject* g = hit();
        pressTarget_ = g && g->getComponent<Button>() ? g : nullptr;
        dragSlider_ = g && g->getComponent<Slider>() ? g : nullptr;
        dragScroll_ = g ? nullptr : scrollAreaAt(uiDrawOrder(scene), t.position, sw, sh);
        dragY_ = t.position.y;
    }
    if (GameObject* ag = dragScroll_.get()) {
        // The list follows the finger: a finger moved up by some pixels moves it up as far.
        ScrollArea* a = ag->getComponent<ScrollArea>();
        const Canvas* c = canvasOf(*ag);
        float k = c ? c->scaleFactor(sw, sh) : 1;
        if (a && a->isActiveAndEnabled() && k > 0) a->scrollTo(a->offset() + (dragY_ - t.position.y) / k, sw, sh);
        dragY_ = t.position.y;
    }
    if (GameObject* sg = dragSlider_.get()) {
        Slider* s = sg->getComponent<Slider>();
        if (s && s->interactable && s->isActiveAndEnabled()) {
            Rect r = screenRectOf(*sg, sw, sh);
            float f = r.w > 0 ? std::clamp((t.position.x - r.x) / r.w, 0.0f, 1.0f) : 0;
            s->setValue(s->minValue + (s->maxValue - s->minValue) * f);
        }
    }
    if (GameObject* bg = pressTarget_.get()) {
        Button* b = bg->getComponent<Button>();
        bool over = b && screenRectOf(*bg, sw, sh).contains(t.position);
        if (b) b->pressed_ = over && b->interactable && t.phase != TouchPhase::Ended;
        if (t.phase == TouchPhase::Ended) {
            if (over && b->interactable && b->isActiveAndEnabled() && hit() == bg) b->press();
            pressTarget_ = nullptr;
        }
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        dragSlider_ = nullptr;
        dragScroll_ = nullptr;
    }
}

}  // namespace bk
