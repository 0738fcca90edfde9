/*
 * Places anchored UI elements and applies a frame's keys, wheel and first touch to them. Layout
 * recurses from an element up to its canvas in canvas units with y up; the result is then scaled
 * and flipped into the y-down pixels that touches use. Each frame runs key shortcuts first, then
 * scroll limits and the wheel, then the touch, so the touch meets whatever the earlier handlers
 * changed. Hit tests read the draw order backwards, so the element drawn last wins. The press and
 * drag targets are kept between frames, which ties a touch's later phases to where it began.
 */
#include "platform/ui/Ui.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/ScrollArea.h"

namespace bk {

// Averaging the ratios as logarithms makes opposite changes cancel: at match 0.5, a screen twice
// the reference width and half its height gives 1 and -1, so a factor of 1. Both sizes must be
// above zero for a finite result.
float Canvas::scaleFactor(float w, float h) const {
    float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

// Handlers added during a press go to the member list, not the copy being run, so they first run
// on the next press.
void Button::press() {
    if (!interactable) return;
    auto handlers = onClick_;  // a handler may add listeners
    for (auto& h : handlers) h();
}

// Clamping comes before the comparison, so dragging beyond an end already reached notifies nobody.
// The value is stored before the handlers run, so one that reads it back sees the new value.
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

// Rectangles that do not overlap give zero width or height, never a negative size.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

/// The canvas's whole rect and the safe area within it, in canvas units (origin bottom left).
struct CanvasRects {
    Rect whole, safe;
    bool portrait;
};

// Each level is computed from its parent's finished rect, so a parent's scale also shrinks the
// area its children anchor to. An object without a RectTransform passes its parent's rect through.
// With a parent 1080 wide at x 0, anchors and pivot at 0.5 and a size of 100, the pivot lands at
// 540 and the left edge at 490.
Rect layout(const GameObject& g, const CanvasRects& canvas) {
    if (g.getComponent<Canvas>()) return canvas.whole;
    const GameObject* up = g.parent();
    Rect parent = up ? layout(*up, canvas) : canvas.whole;
    const RectTransform* rt = g.getComponent<RectTransform>();
    if (!rt) return parent;
    const RectTransform* upRt = up ? up->getComponent<RectTransform>() : nullptr;
    bool onRoot = up && (up->getComponent<Canvas>() || (upRt && upRt->fullBleed));
    if (onRoot && !rt->fullBleed) parent = intersect(parent, canvas.safe);
    RectTransform::Place p{rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta};
    // The portrait place replaces all five values together; fullBleed still comes from the element
    // itself.
    if (canvas.portrait && rt->portrait) p = *rt->portrait;
    float ax0 = parent.x + parent.w * p.anchorMin.x, ay0 = parent.y + parent.h * p.anchorMin.y;
    float ax1 = parent.x + parent.w * p.anchorMax.x, ay1 = parent.y + parent.h * p.anchorMax.y;
    Vector3 s = g.transform().localScale();
    float w = (ax1 - ax0 + p.sizeDelta.x), h = (ay1 - ay0 + p.sizeDelta.y);
    float px = ax0 + (ax1 - ax0) * p.pivot.x + p.anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * p.pivot.y + p.anchoredPosition.y;
    // Scale shrinks the rect about its pivot (health bars use the x scale).
    return {px - w * p.pivot.x * s.x, py - h * p.pivot.y * s.y, w * s.x, h * s.y};
}

// Parents go before their children, so children draw on top. An inactive or destroyed object takes
// its whole subtree out of both drawing and hit testing.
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
    // A stable sort keeps canvases of equal sortOrder in the order of the scene's roots.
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

// Right and bottom are limited to what left and top leave over, so the size cannot go negative: at
// width 100, insets of 80 and 50 become 80 and 20, leaving 0.
Rect UiSystem::safeRectOf(const SafeInsets& in, float w, float h) {
    float left = std::clamp(static_cast<float>(in.left), 0.0f, w), top = std::clamp(static_cast<float>(in.top), 0.0f, h);
    float right = std::clamp(static_cast<float>(in.right), 0.0f, w - left);
    float bottom = std::clamp(static_cast<float>(in.bottom), 0.0f, h - top);
    return {left, top, w - left - right, h - top - bottom};
}

Rect UiSystem::rectOf(const GameObject& g, float w, float h) {
    const Canvas* c = canvasOf(g);
    if (!c) return {};
    float k = c->scaleFactor(w, h);
    Rect safe = safeRectOf(g.scene().services().input.screen().safeInsets, w, h);
    // The safe area in canvas units, its origin at the bottom left.
    CanvasRects rects{{0, 0, w / k, h / k}, {safe.x / k, (h - safe.y - safe.h) / k, safe.w / k, safe.h / k}, h > w};
    return layout(g, rects);
}

// The pixel y is that of the rect's upper edge: with k 2 and h 1000, a rect at y 100 and 50 high
// starts at 1000 - 300 = 700.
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
    // The held look is cleared up front and set again below only while the touch still holds the
    // button, so the early return leaves nothing drawn as pressed.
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

    // Rebuilds the draw order on every call, as handlers may have changed the tree since the last
    // one. It does not ask for interactable, so a greyed-out button still blocks the ones beneath
    // it.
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
        // Pixels become canvas units here: with k 2, a finger going from y 500 to 480 adds 10 to
        // the offset.
        if (a && a->isActiveAndEnabled() && k > 0) a->scrollTo(a->offset() + (dragY_ - t.position.y) / k, sw, sh);
        dragY_ = t.position.y;
    }
    if (GameObject* sg = dragSlider_.get()) {
        Slider* s = sg->getComponent<Slider>();
        if (s && s->interactable && s->isActiveAndEnabled()) {
            Rect r = screenRectOf(*sg, sw, sh);
            // A touch a quarter of the way along gives f 0.25, so 2.5 on a 0 to 10 slider. This
            // also runs in the frame the touch begins, so a tap sets the value without a drag.
            float f = r.w > 0 ? std::clamp((t.position.x - r.x) / r.w, 0.0f, 1.0f) : 0;
            s->setValue(s->minValue + (s->maxValue - s->minValue) * f);
        }
    }
    if (GameObject* bg = pressTarget_.get()) {
        Button* b = bg->getComponent<Button>();
        bool over = b && screenRectOf(*bg, sw, sh).contains(t.position);
        if (b) b->pressed_ = over && b->interactable && t.phase != TouchPhase::Ended;
        if (t.phase == TouchPhase::Ended) {
            // Testing the hit again at release drops the press if another button or slider has
            // come to lie on top since the touch began.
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
