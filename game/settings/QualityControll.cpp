#include "game/settings/QualityControll.h"

#include "game/settings/QualityRules.h"
#include "platform/core/Saturating.h"
#include "platform/scene/QualitySettings.h"
#include "platform/scene/Services.h"
#include "platform/scene/Time.h"

namespace bk {

void QualityControll::update() {
    const float dt = time().deltaTime();
    // A frame without frame time (the game paused) tells nothing of the frame rate.
    if (dt <= 0) return;
    startTimer -= dt;
    if (startTimer > 0) return;
    Timer -= dt;
    FPS += 1 / dt;
    total = addSat(total, 1);
    if (Timer <= 0) {
        Timer = 1;
        const float mean = FPS / static_cast<float>(total);
        // It lowers the level in effect, whatever set it (the player's choice, its own last step),
        // and never raises it.
        quality = services().quality.level();
        if (!holdsFrameRate(mean) && quality > 0) {
            total = 0;
            services().quality.setLevel(subSat(quality, 1), false);
            // The new interval's sum starts with this frame while its count starts at 0.
            FPS = 1 / dt;
            quality = subSat(quality, 1);
        } else {
            setEnabled(false);
        }
    }
    if (quality <= 0) setEnabled(false);
}

void QualityControll::inspect(Inspector& in) {
    in.field("FPS", FPS);
    in.field("total", total);
    in.field("startTimer", startTimer);
    in.field("Timer", Timer);
    in.field("quality", quality);
}

}  // namespace bk
