#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On the volume slider: keeps it showing the stored music volume ("volume").
class SetVolumeSliderPos final : public Behaviour {
    BK_COMPONENT(SetVolumeSliderPos)
public:
    void inspect(Inspector& in) override;

private:
    void lateUpdate() override;
};

}  // namespace bk
