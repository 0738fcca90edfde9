/*
 * Offers one rewarded placement to the rest of the game and to the inspector.
 */
#include "game/flow/AdManager.h"

#include "platform/ads/AdService.h"
#include "platform/scene/Services.h"

namespace bk {

namespace {
constexpr const char* kPlacement = "rewardedVideo";
}

// The service pointer is tested first, so ads() is not reached without one.
bool AdManager::AdReady() { return services().ads && ads().isReady(kPlacement); }

void AdManager::ShowRewardedVideo() {
    if (AdReady()) ads().show(kPlacement, [](AdResult) {});
}

void AdManager::inspect(Inspector& in) {
    in.computed("ready", [this] { return AdReady(); });
    in.op("ShowRewardedVideo", &AdManager::ShowRewardedVideo, this);
}

}  // namespace bk
