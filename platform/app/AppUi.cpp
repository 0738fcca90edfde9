/*
 * Tests a screen point against the rectangles of active buttons and sliders that are interactable,
 * walking the scene's objects and stopping at the first hit.
 */
#include "platform/app/AppUi.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Ui.h"

namespace bk {

bool overUi(const Scene& scene, Vector2 p, int w, int h) {
    for (GameObject* g : scene.objects()) {
        if (!g->activeInHierarchy()) continue;
        const Button* b = g->getComponent<Button>();
        const Slider* s = g->getComponent<Slider>();
        if ((b && b->interactable) || (s && s->interactable))
            if (UiSystem::screenRectOf(*g, static_cast<float>(w), static_cast<float>(h)).contains(p)) return true;
    }
    return false;
}

}  // namespace bk
