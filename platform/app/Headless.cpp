#include "platform/app/App.h"

#include "platform/ads/AdService.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Settings.h"

namespace bk {

int runHeadless(const AppOptions& options, const SceneBuilder& build) {
    Engine engine(options.seed);
    MemorySettings settings;
    OfflineAds ads;
    engine.setSettings(&settings);
    engine.setAds(&ads);
    build(engine);
    for (int i = 0; i < options.frames; ++i) engine.frame(options.dt);
    return 0;
}

}  // namespace bk
