/*
 * Queues each shown advert's callback until finish() runs them in the order shown, all with the
 * current result.
 */
#include "platform/ads/AdService.h"

namespace bk {

void ScriptedAds::show(const std::string&, std::function<void(AdResult)> done) {
    ++shown;
    pending_.push_back(std::move(done));
}

void ScriptedAds::finish() {
    // The list is moved out first, so a callback that shows another advert queues it for the next
    // finish() and does not disturb this loop.
    auto done = std::move(pending_);
    pending_.clear();
    for (auto& d : done) d(result);
}

}  // namespace bk
