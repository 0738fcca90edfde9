/*
 * Circles the castle after a lost game while the black image fades out. fadeTimer is both the time
 * left and the alpha, so 0.25 s left means a quarter black. At 0 the fade rests until the image is
 * opaque black again, which is how a later game over restarts it without a call.
 */
#include "game/flow/EndCamera.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {
/// Opaque black, allowing for rounding only.
bool isOpaqueBlack(Color c) {
    constexpr float e = 1e-4f;
    return std::abs(c.r) < e && std::abs(c.g) < e && std::abs(c.b) < e && std::abs(c.a - 1) < e;
}
}  // namespace

void EndCamera::update() {
    // The game over leaves time slowed to 0.3.
    time().setTimeScale(1);
    if (firearrowButton) firearrowButton->setActive(false);
    if (oilarrowButton) oilarrowButton->setActive(false);
    const float dt = time().deltaTime();
    transform().rotateAround({0, 0, 0}, Vector3::up(), 10 * dt);
    transform().lookAt({0, 0, 0});

    Image* image = FadeToBlack ? FadeToBlack->getComponent<Image>() : nullptr;
    if (!image) return;
    if (fadeTimer <= 0) {
        if (!isOpaqueBlack(image->color)) return;
        fadeTimer = 1;   // a later game over has made the screen black again
    }
    fadeTimer -= dt;
    image->color = {0, 0, 0, fadeTimer};
    if (fadeTimer < 0) {
        fadeTimer = 0;
        image->color = {0, 0, 0, 0};
    }
}

void EndCamera::onDisable() {
    Image* image = FadeToBlack ? FadeToBlack->getComponent<Image>() : nullptr;
    if (!image) return;
    // Opaque black with the timer at 0 is a fade not yet begun, so it is cleared as well.
    if (fadeTimer <= 0 && !isOpaqueBlack(image->color)) return;   // no fade of ours under way
    fadeTimer = 0;
    image->color = {0, 0, 0, 0};
}

void EndCamera::inspect(Inspector& in) {
    in.field("FadeToBlack", FadeToBlack);
    in.field("firearrowButton", firearrowButton);
    in.field("oilarrowButton", oilarrowButton);
    in.field("fadeTimer", fadeTimer);
}

}  // namespace bk
