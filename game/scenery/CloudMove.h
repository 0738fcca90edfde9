#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// On a cloud: turned by 0, 90 or 180 degrees and stretched at random at start, it drifts
/// towards +z at 10 to 25 units a second and is removed past z = 1500.
class CloudMove final : public Behaviour {
    BK_COMPONENT(CloudMove)
public:
    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;

    float speed = 10;   ///< drift speed, units per second; drawn at start
};

}  // namespace bk
