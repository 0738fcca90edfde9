#pragma once
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace bk {

/// On a spinning prop (a windmill's sails, a flag): turns it about the vertical axis at 100
/// degrees a second, keeping the tilt it had at start.
class Rotate final : public Behaviour {
    BK_COMPONENT(Rotate)
public:
    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;

    Vector3 angle{};   ///< the rotation as angles about x, y and z, degrees; taken at start
};

}  // namespace bk
