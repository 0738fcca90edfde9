#pragma once
#include "platform/audio/Audio.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

/// On an enemy body: an arrow's hit flashes a short burst of sparks at the point it struck and
/// plays the arrow's thud there, so that a hit reads although the red outline lasts only a few
/// frames. It changes nothing of the hit itself.
class HitSpark final : public Behaviour {
    BK_COMPONENT(HitSpark)
public:
    Template spark;         ///< the burst made at the point of impact, which removes itself (set in the template)
    Template SoundPlayer;   ///< one-shot sound object carrying a SoundPlayer (set in the template)
    ClipPtr hitSound;       ///< the thud of an arrow going in (set in the template)

    void inspect(Inspector& in) override;

private:
    void onCollisionEnter(const Collision& c) override;
};

}  // namespace bk
