#pragma once
#include <functional>
#include <string>
#include <vector>

namespace bk {

struct Services;

/// How a shown advert ended: watched to its end, closed early, or not shown at all.
enum class AdResult { Finished, Skipped, Failed };

/// Rewarded video adverts by placement name ("rewardedVideo").
class AdService {
public:
    /// Providers go with their owner (the composition root).
    virtual ~AdService() = default;
    /// A video can be shown now for this placement.
    virtual bool isReady(const std::string& placement) const = 0;
    /// Shows it; `done` runs once, on the main thread, at the start of a later frame.
    virtual void show(const std::string& placement, std::function<void(AdResult)> done) = 0;
    /// Runs the provider's part of a frame: shows, counts down and delivers adverts (the engine
    /// calls this at the start of every frame, after the clock has moved).
    virtual void poll(Services&) {}
};

/// A provider driven by tests and scripts: readiness and the result are set by hand, and shown
/// adverts complete when finish() is called.
class ScriptedAds final : public AdService {
public:
    /// What isReady answers for every placement.
    bool ready = true;
    /// What finish() completes the shown adverts with.
    AdResult result = AdResult::Finished;
    int shown = 0;                         ///< adverts shown so far
    /// The `ready` field, whatever the placement.
    bool isReady(const std::string&) const override { return ready; }
    /// Counts the advert and keeps `done` until finish().
    void show(const std::string&, std::function<void(AdResult)> done) override;
    /// Completes every shown advert with `result`.
    void finish();

private:
    std::vector<std::function<void(AdResult)>> pending_;
};

}  // namespace bk
