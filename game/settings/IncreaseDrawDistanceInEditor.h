#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class Terrain;

/// On the terrain: draws its grass and small props up to `distance`, every frame. On an object
/// without a terrain it says so once in the log and switches itself off.
class IncreaseDrawDistanceInEditor final : public Behaviour {
    BK_COMPONENT(IncreaseDrawDistanceInEditor)
public:
    float distance = 5000;   ///< detail object distance forced on the terrain, world units (scene)

    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;

    Ref<Terrain> terrain;    ///< the terrain on this object, found at start
};

}  // namespace bk
