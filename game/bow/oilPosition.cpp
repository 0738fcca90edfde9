/*
 * Puts a new spill on the ground and removes a burning one on request.
 */
#include "game/bow/oilPosition.h"

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace bk {

void oilPosition::update() {
    const Vector3 p = transform().position();
    transform().setPosition({p.x, 0, p.z});
    // One run is enough; Destroy is called directly and does not depend on updates.
    setEnabled(false);
}

void oilPosition::Destroy() {
    const GameObject* fire = gameObject().child(0);
    const GameObject* flames = fire ? fire->child(0) : nullptr;
    const GameObject* glow = flames ? flames->child(0) : nullptr;
    // A spill missing any link of the chain is kept, and the flag limits the warning to one per
    // spill.
    if (!glow) {
        if (!warned)
            log().warning("oil spill " + gameObject().name() + " lacks the fire, flames and glow that show it burning; it stays");
        warned = true;
        return;
    }
    if (glow->activeInHierarchy()) scene().destroy(&gameObject());
}

void oilPosition::inspect(Inspector& in) { in.op("Destroy", &oilPosition::Destroy, this); }

}  // namespace bk
