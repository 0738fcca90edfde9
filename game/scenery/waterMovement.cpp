/*
 * Moves the texture offset of the renderer's material a little in each update, in proportion to
 * frame time, so the speed does not depend on the frame rate. At 0.03 a second the texture shifts
 * by its full width in about 33 s.
 */
#include "game/scenery/waterMovement.h"

#include "platform/render/Components.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace bk {

void waterMovement::update() {
    auto* r = gameObject().getComponent<MeshRenderer>();
    // The material is asked for only after the list is known not to be empty; the inspector's
    // offset keeps the same rule and reads zero otherwise.
    if (!r || r->materials.empty()) return;
    const float dt = time().deltaTime();
    Material& m = r->material();
    m.mainTextureOffset = m.mainTextureOffset + Vector2{dt * ScrollX, dt * ScrollY};
}

void waterMovement::inspect(Inspector& in) {
    in.field("ScrollX", ScrollX);
    in.field("ScrollY", ScrollY);
    in.computed("offset", [this] {
        auto* r = gameObject().getComponent<MeshRenderer>();
        Vector2 o = r && !r->materials.empty() ? r->material().mainTextureOffset : Vector2{};
        return Vector3{o.x, o.y, 0};
    });
}

}  // namespace bk
