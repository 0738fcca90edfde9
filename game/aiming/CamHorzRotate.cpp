/*
 * Adds up the gyroscope's y rotation rate into a heading, frame by frame, once start has enabled
 * the gyroscope.
 */
#include "game/aiming/CamHorzRotate.h"

#include "game/aiming/GyroRig.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace bk {

void CamHorzRotate::start() { gyroEnabled = enableGyro(input(), gyro, nullptr, rot); }

void CamHorzRotate::update() {
    if (!gyroEnabled) return;
    const float rateY = gyro->rotationRateUnbiased.y;
    // Unscaled time keeps the aim following the phone while game time is slowed.
    transform().rotate(0, -rigTurn(rateY, time().unscaledDeltaTime()), 0);
    log().debug(rigLine("HORZ", transform()));
}

void CamHorzRotate::inspect(Inspector& in) {
    in.field("gyroEnabled", gyroEnabled);
    in.field("rot", rot);
}

}  // namespace bk
