#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// The frame-rate watchdog, on an object active from launch: after 2 s it judges the first
/// quarter second of frames, then every following second, and lowers the graphics level in effect
/// by one (without the expensive changes) each time the game ran below 60 frames a second; it
/// never raises it. The first judgement of 60 or more, or level 0, ends it until the next launch.
class QualityControll final : public Behaviour {
    BK_COMPONENT(QualityControll)
public:
    void inspect(Inspector& in) override;

private:
    void update() override;

    float FPS = 0;          ///< sum of this interval's frame-rate samples
    int total = 0;          ///< samples counted in this interval
    float startTimer = 2;   ///< seconds of frame time to wait before measuring
    float Timer = 0.25f;    ///< seconds of frame time left in this interval
    int quality = 6;        ///< one more than the next level to set: the level in effect at a judgement
};

}  // namespace bk
