#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Ui.h"

namespace bk {

class GameObject;

/// A window onto a list taller than itself. Its `content` child is laid out from the area's
/// top edge (anchored at the top, its height the list's) and shows only within the area's rect:
/// the renderer clips it there, and nothing outside it takes a touch. A finger dragged on the
/// area moves the list with it; the mouse wheel over the area scrolls it by `wheelStep` a notch.
class ScrollArea final : public Component {
    BK_COMPONENT(ScrollArea)
public:
    Ref<GameObject> content;   ///< the scrolled child, with a RectTransform anchored at the top (set by content)
    float wheelStep = 120;     ///< canvas units one notch of the wheel scrolls

    /// How far the list is scrolled down from its top, canvas units (0 shows its start).
    float offset() const;
    /// The farthest offset on a screen of this size: how much taller the list is than the area.
    float maxOffset(float screenW, float screenH) const;
    /// Scrolls to an offset, kept from 0 to maxOffset.
    void scrollTo(float offset, float screenW, float screenH);
    /// Shows the start of the list.
    void scrollToTop();

    /// Lists `content` and `wheelStep` for scripts.
    void inspect(Inspector& in) override;
};

/// Whether a point on the screen (pixels, origin top left) lies outside a scroll area that
/// holds `g`, where `g` is hidden and takes no touch.
bool clippedByScrollArea(const GameObject& g, Vector2 point, float screenW, float screenH);

}  // namespace bk
