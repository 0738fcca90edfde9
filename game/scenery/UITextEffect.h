#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;
struct Template;

/// On the floating-text template: a "+11" or "-5" beside a counter that drifts up and a little
/// to the side and fades out within a second of game time, then removes itself.
class UITextEffect final : public Behaviour {
    BK_COMPONENT(UITextEffect)
public:
    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;

    Vector3 velocity{};   ///< UI units per second: x from −30 to 30, y from 40 to 50, drawn at start
};

/// Shows a floating text: instantiates `floatingText` as a child of `counter`, colours it and sets
/// its text. The template places it beside the counter's right edge; it goes to the left edge
/// instead (mirrored, aligned right) when the counter has more room on that side of its canvas,
/// and one text height lower than the lowest floating text still on the counter when it would
/// start on one of them. So it never covers the counter's text nor an earlier floating text.
/// Nobody keeps it; it goes by itself. Does nothing when the template or the counter is missing.
void showFloatingText(const Template& floatingText, GameObject* counter, const std::string& text, Color color);

/// The colours of a gain and of a cost.
inline constexpr Color kGainColor = Color::green();
inline constexpr Color kCostColor = Color::red();

}  // namespace bk
