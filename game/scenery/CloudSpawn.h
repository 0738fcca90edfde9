#pragma once
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

/// Above the far side of the field: sends a cloud across the sky at once and then one every 10
/// to 45 s, from a random point of the line z = -1500 at the spawner's height, as its child.
class CloudSpawn final : public Behaviour {
    BK_COMPONENT(CloudSpawn)
public:
    Template cloud;   ///< the cloud, carrying CloudMove (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;

    float timer = 0;  ///< seconds until the next cloud
};

}  // namespace bk
