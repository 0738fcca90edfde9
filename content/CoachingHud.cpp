#include "content/CoachingHud.h"

#include "content/CastleScene.h"
#include "game/bow/Shoot.h"
#include "game/flow/Coaching.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"

namespace bk {

void buildCoaching(Scene& scene, CastleRefs& refs) {
    if (!refs.canvas || !refs.mainCamera) return;
    GameObject& hints = scene.createObject("Coaching", refs.canvas.get());
    hints.addComponent<RectTransform>().stretch();
    auto& coach = hints.addComponent<Coaching>();
    coach.shoot = refs.mainCamera->getComponent<Shoot>();
    coach.aimRig = refs.aimRig;

    // A dark rounded band by the crosshair, clear of its ticks: upright above it (below, the held
    // bow stands); on its side below it, where the counters, the tower bar and the no-gyroscope
    // notice take the space above, within the band the edge markers and the special-arrow
    // buttons leave free. It takes no touch.
    GameObject& panel = scene.createObject("Hint", &hints);
    panel.addComponent<RectTransform>()
        .place({0.5f, 0.5f}, {720, 100}, {0, -190})
        .inPortrait({0.5f, 0.5f}, {760, 124}, {0, 250});
    auto& band = panel.addComponent<Image>();
    band.color = {0.08f, 0.05f, 0.03f, 0.72f};
    band.cornerRadius = 30;
    band.raycastTarget = false;
    GameObject& label = scene.createObject("Text", &panel);
    label.addComponent<RectTransform>().stretch(10);
    auto& text = label.addComponent<Text>();
    text.fontSize = 58;
    text.font = FontFace::Title;
    text.color = {1, 0.88f, 0.55f, 1};
    panel.setActive(false);
    coach.panel = &panel;
    coach.text = &text;
}

}  // namespace bk
