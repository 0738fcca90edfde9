/*
 * Draws a random heading and spin rate on the first update, then turns and grows the spill step by
 * step until the component disables itself.
 */
#include "game/bow/OilScale.h"

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace bk {

void OilScale::update() {
    Transform& t = transform();
    // The field random hides the inherited function of the same name, hence the Component::
    // qualifier below.
    if (!random) {
        const Vector3 e = t.eulerAngles();
        t.setEulerAngles({e.x, e.y + Component::random().range(0.0f, 360.0f), e.z});
        rotate = Component::random().range(-540.0f, 540.0f);
        random = true;
    }
    const float dt = time().deltaTime();
    if (t.localScale().x < 300) {
        const Vector3 e = t.eulerAngles();
        t.setEulerAngles({e.x, e.y + rotate * dt, e.z});
        t.setLocalScale(t.localScale() + Vector3{1, 1, 1} * (800 * dt));
    }
    // A growth step can overshoot: from 290, a frame of 0.02 s adds 16 and gives 306, which is set
    // back to 300.
    if (t.localScale().x > 300) {
        t.setLocalScale({300, 300, 300});
        setEnabled(false);
    }
}

void OilScale::inspect(Inspector& in) {
    in.field("random", random);
    in.field("rotate", rotate);
}

}  // namespace bk
