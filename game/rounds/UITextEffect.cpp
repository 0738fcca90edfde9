/*
 * Creates floating texts and moves them: showFloatingText makes the object and sets its words and
 * colour, and the component on it then drifts, fades and finally destroys it. The text's own alpha
 * serves as the countdown, so no separate timer is kept.
 */
#include "game/rounds/UITextEffect.h"

#include "platform/core/Random.h"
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

// The alpha in `color` replaces the template's and so sets how long the text lives.
void showFloatingText(const Template& floatingText, GameObject* counter, const std::string& text, Color color) {
    if (!floatingText.valid() || !counter) return;
    GameObject* g = counter->scene().instantiate(floatingText, counter);
    if (!g) return;
    if (auto* t = g->getComponent<Text>()) {
        t->color = color;
        t->text = text;
    }
}

}  // namespace bk
