#include "game/aiming/CameraAdjustments.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace bk {

void CameraAdjustments::ScreenShake() { shakeTimer = 0.2f; }

void CameraAdjustments::start() { input().screen().autorotateToPortrait = true; }

void CameraAdjustments::update() {
    Transform& t = transform();
    const float dt = time().deltaTime();
    t.setPosition(originalPos);

    if (startTimer > 0) {
        startTimer -= dt;
    } else {
        Screen& s = input().screen();
        s.autorotateToPortrait = false;
        s.autorotateToLandscapeLeft = false;
        s.autorotateToPortraitUpsideDown = false;
        s.autorotateToLandscapeRight = false;
    }

    if (!container) return;
    const Vector3 e = container->transform().eulerAngles();
    const float h = e.y, p = e.x;
    const float s = std::sin(h * 3.1415927f / 180), c = std::cos(h * 3.1415927f / 180);
    // Looking down widens the circle, so the bow stays in view: 2 units level, nearly 8 straight down.
    const float d = (p > 0 && p < 90) ? 2 + p / 15 : 2;

    const Vector3 here = t.position();
    previousPosX = here.x;
    previousPosZ = here.z;
    t.setPosition({-d * s, 44, -d * c});

    // When the heading read from the rig leaps half a turn (the view passing straight down), the
    // spot behind the pivot leaps across it; the mirrored spot keeps the camera where it was.
    const Vector3 set = t.position();
    const float dz = previousPosZ - set.z, dx = previousPosX - set.x;
    if (dz > 2 || dx > 2 || dz < -2 || dx < -2) t.setPosition({d * s, 44, d * c});
    originalPos = t.position();

    if (shakeTimer > 0) {
        t.setPosition(t.position() + random().insideUnitSphere() * (2 * shakeTimer));
        shakeTimer -= dt;
    }
}

void CameraAdjustments::inspect(Inspector& in) {
    in.field("container", container);
    in.field("previousPosX", previousPosX);
    in.field("previousPosZ", previousPosZ);
    in.field("startTimer", startTimer);
    in.field("shakeTimer", shakeTimer);
    in.field("originalPos", originalPos);
    in.op("ScreenShake", &CameraAdjustments::ScreenShake, this);
}

}  // namespace bk
