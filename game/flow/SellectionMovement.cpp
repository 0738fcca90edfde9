#include "game/flow/SellectionMovement.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace bk {

namespace {
/// One axis of the bobbing: moves v by speed × dt towards the bound its flag asks for and turns
/// on reaching ±0.15 (a step that lands exactly on a bound turns too, or the marker would stand
/// there for good). A value at or below -0.15 with the flag clear stays where it is.
void bob(float& v, bool& rising, float step) {
    if (v < 0.15f && rising) {
        v += step;
        if (v >= 0.15f) rising = false;
    } else if (v > -0.15f && !rising) {
        v -= step;
        if (v <= -0.15f) rising = true;
    }
}
}  // namespace

void SellectionMovement::update() {
    const float dt = time().deltaTime();
    Vector3 p = transform().localPosition();
    bob(p.y, up, dt / 3);
    bob(p.z, right, 0.25f * dt);
    transform().setLocalPosition(p);
}

void SellectionMovement::inspect(Inspector& in) {
    in.field("up", up);
    in.field("right", right);
}

}  // namespace bk
