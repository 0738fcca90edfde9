#pragma once
#include "platform/audio/Audio.h"
#include "platform/scene/Behaviour.h"

namespace bk {

/// The wooden click of the UI buttons, played on its own object's audio source.
class ButonPressAudio final : public Behaviour {
    BK_COMPONENT(ButonPressAudio)
public:
    ClipPtr buttonPressWood;   ///< the click (scene)

    /// Bound to buttons: plays the click once at a pitch from 0.9 to 1.1.
    void WoodButtonPress();

    void inspect(Inspector& in) override;
};

}  // namespace bk
