#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// A thin wrapper over the engine's advert service for the placement "rewardedVideo".
class AdManager final : public Behaviour {
    BK_COMPONENT(AdManager)
public:
    /// The placement "rewardedVideo" can be shown now.
    bool AdReady();
    /// Shows the placement when it is ready, otherwise nothing; its outcome is not awaited.
    void ShowRewardedVideo();

    void inspect(Inspector& in) override;
};

}  // namespace bk
