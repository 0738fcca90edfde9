/*
 * Keeps the scroll position solely in the content's anchoredPosition.y, which reading, clamped
 * scrolling and reset share; without a content or its RectTransform the offset reads 0 and
 * scrolling does nothing.
 */
#include "platform/ui/ScrollArea.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace bk {

namespace {
RectTransform* contentRect(const Ref<GameObject>& content) {
    return content ? content->getComponent<RectTransform>() : nullptr;
}
}  // namespace

float ScrollArea::offset() const {
    const RectTransform* rt = contentRect(content);
    return rt ? rt->anchoredPosition.y : 0;
}

float ScrollArea::maxOffset(float screenW, float screenH) const {
    if (!content) return 0;
    Rect area = UiSystem::rectOf(gameObject(), screenW, screenH);
    Rect list = UiSystem::rectOf(*content, screenW, screenH);
    // A list 900 high in an area of 600 scrolls up to 300; a shorter list gives 0, so scrollTo's
    // clamp never gets an upper bound below its lower one.
    return std::max(0.0f, list.h - area.h);
}

void ScrollArea::scrollTo(float to, float screenW, float screenH) {
    if (RectTransform* rt = contentRect(content))
        rt->anchoredPosition.y = std::clamp(to, 0.0f, maxOffset(screenW, screenH));
}

void ScrollArea::scrollToTop() {
    if (RectTransform* rt = contentRect(content)) rt->anchoredPosition.y = 0;
}

void ScrollArea::inspect(Inspector& in) {
    in.computed("offset", [this] { return offset(); });
    in.field("wheelStep", wheelStep);
}

bool clippedByScrollArea(const GameObject& g, Vector2 point, float screenW, float screenH) {
    // Starts at the parent, so an area never clips itself; with nested areas, missing any one of
    // them is enough.
    for (const GameObject* p = g.parent(); p; p = p->parent())
        if (p->getComponent<ScrollArea>() && !UiSystem::screenRectOf(*p, screenW, screenH).contains(point)) return true;
    return false;
}

}  // namespace bk
