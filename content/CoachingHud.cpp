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

    // A dark rounded band by the crosshair, clear of the counters, the tower bar and the notice at
    // the top and of the special-arrow buttons in the bottom corners: on its side below the
    // crosshair (above it there is no room left), upright above it (below, the held bow stands).
    // It takes no touch.
    GameObject& panel = scene.createObject("Hint", &hints);
    panel.addComponent<RectTransform>().place({0.5f, 0.5f}, {760, 124}, {0, -220}).inPortrait({0.5f, 0.5f}, {760, 124}, {0, 250});
    auto& band = panel.addComponent<Image>();
    band.color = {0.08f, 0.05f, 0.03f, 0.72f};
    band.cornerRadius = 30;
    band.raycastTarget = false;
    GameObject& label = scene.createObject("Text", &panel);
    label.addComponent<RectTransform>().stretch(12);
    auto& text = label.addComponent<Text>();
    text.fontSize = 64;
    text.font = FontFace::Title;
    text.color = {1, 0.88f, 0.55f, 1};
    panel.setActive(false);
    coach.panel = &panel;
    coach.text = &text;
}

}  // namespace bk
