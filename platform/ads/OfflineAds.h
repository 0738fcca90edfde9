#pragma once
#include <functional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/scene/Ref.h"

namespace bk {

class GameObject;
class Scene;

/// The provider the game ships with: no network, nothing tracked, no code of anyone else. An
/// advert is a full-screen card of our own (the root object "AdCard") that counts down a few
/// seconds of real time and closes by itself (Finished) or by its close button ("AdCard/Close",
/// Skipped); the card takes every touch while it shows. Ready unless the stored setting "adReady"
/// is 0, which plays a phone without internet.
class OfflineAds final : public AdService {
public:
    static constexpr float kSeconds = 5;                 ///< how long a card shows
    static constexpr const char* kReadyKey = "adReady";  ///< stored setting; 0 means no advert

    bool isReady(const std::string& placement) const override;
    /// Shows the built-in ad card (the same for every placement); `done` hears how it ended, at once `Failed` while one shows.
    void show(const std::string& placement, std::function<void(AdResult)> done) override;
    /// Builds the shown card, counts its time down and closes it when skipped or done; called by the engine every frame.
    void poll(Services& services) override;

    /// A card is up or about to go up.
    bool showing() const { return static_cast<bool>(done_); }

private:
    void openCard(Scene& scene);
    void close(Scene& scene, AdResult result);

    bool ready_ = true;
    std::function<void(AdResult)> done_;   ///< the advert being shown
    Ref<GameObject> card_, countdown_;
    float left_ = 0;                        ///< real seconds until the card closes
    bool closePressed_ = false;
};

}  // namespace bk
