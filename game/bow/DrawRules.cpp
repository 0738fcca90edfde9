/*
 * Stateless formulas that turn a draw time in seconds into an arrow's charge and impulse, the
 * camera's zoom and the crosshair's indicator.
 */
#include "game/bow/DrawRules.h"

#include <algorithm>

namespace bk {

float chargeForDraw(float drawTime) { return drawTime * 0.5f + 1; }

float impulseForDraw(float strength, float drawTime) {
    // A draw of exactly 0.2 s already counts as charged: strength 10 gives 12.
    if (drawTime < kChargedDraw) return strength;
    drawTime = std::min(drawTime, 1.0f);
    return strength + strength * drawTime;
}

float fieldOfViewForDraw(float drawTime) {
    bool zoomed = drawTime > kChargedDraw;
    if (drawTime > 1) {
        drawTime = 1;
        zoomed = true;
    }
    return zoomed ? 80 - 20 * drawTime * drawTime : 80;
}

float drawPower(float drawTime) {
    // A draw of 0.6 s gives 0.4 / 0.8 = 0.5.
    return std::clamp((drawTime - kChargedDraw) / (1 - kChargedDraw), 0.0f, 1.0f);
}

}  // namespace bk
