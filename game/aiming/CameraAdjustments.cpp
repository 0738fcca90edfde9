#include "game/aiming/CameraAdjustments.h"

#include <algorithm>
#include <cmath>

#include "game/settings/PlayerChoices.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace bk {

namespace {
/// How far apart two angles in degrees are, 0 to 180.
float angleBetween(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}
}  // namespace

float CameraAdjustments::sideOfPivot(float pitch) {
    const float down = pitch < 180 ? pitch : pitch - 360;
    return std::clamp(down / 5 - 1, -1.0f, 1.0f);
}

bool CameraAdjustments::headingFlipped(Vector3 before, Vector3 now) {
    return angleBetween(before.y, now.y) > 135 && angleBetween(before.z, now.z) > 135;
}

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

    // When the view passes straight down, the rig's rotation reads back with the heading and the
    // roll half a turn on: the same view written the other way round. The camera's spot would leap
    // across the pivot, so it keeps to its side (the mirrored spot) until the reading flips back.
    // A turn, however fast, never flips the roll, and the first update has nothing to leap from.
    if (placed && headingFlipped(previousAngles, e)) mirrored = !mirrored;
    previousAngles = e;
    placed = true;
    const float k = mirrored ? -sideOfPivot(p) : sideOfPivot(p);
    t.setPosition({k * d * s, 44, k * d * c});
    originalPos = t.position();

    if (shakeTimer > 0) {
        // With reduce motion on the camera keeps still, but the shake's random point is drawn all
        // the same, so the random numbers the rest of the game draws stay those of its seed.
        const Vector3 offset = random().insideUnitSphere() * (2 * shakeTimer);
        if (!choice::reduceMotion(settings())) t.setPosition(t.position() + offset);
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
    in.field("mirrored", mirrored);
    in.op("ScreenShake", &CameraAdjustments::ScreenShake, this);
}

}  // namespace bk
