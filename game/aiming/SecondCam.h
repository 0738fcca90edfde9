#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On the camera that draws the held bow: keeps its field of view equal to the main camera's,
/// so the bow zooms with the draw.
class SecondCam final : public Behaviour {
    BK_COMPONENT(SecondCam)
public:
    void inspect(Inspector&) override {}

private:
    void update() override;
};

}  // namespace bk
