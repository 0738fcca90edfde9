#include "platform/engine/Engine.h"

#include <cassert>

#include "platform/ads/AdService.h"
#include "platform/storage/Settings.h"

namespace bk {

Engine::Engine(uint64_t seed) : scene_(std::make_unique<Scene>(services_)) {
    services_.random.seed(seed);
    services_.effectsRandom.seed(seed ^ 0x9e3779b97f4a7c15ull);
}

Engine::~Engine() {
    // The scene goes first: its components may still reach the services while they go.
    physics_.reset();
    scene_.reset();
}

namespace {
/// Whether a behaviour gets its hooks: live, which the frame (never inside a build scope) reads
/// from the flag the scene keeps.
bool runs(const Behaviour& b) {
    assert(b.isLive() == b.isActiveAndEnabled());
    return b.isLive();
}

/// Asks for the behaviours a walk will call a few places ahead (found by their bits, without
/// reading them), so that with thousands of enemies each arrives while earlier ones run.
class Lookahead {
public:
    Lookahead(const Scene& scene, uint8_t mask) : scene_(scene), mask_(mask) {}
    void before(size_t i, size_t n) {
        const auto& bits = scene_.hookBits();
        const auto& list = scene_.behaviours();
        for (; next_ < n && next_ < i + kAhead; ++next_) {
            if ((bits[next_] & mask_) != Scene::kLiveBit) continue;
            const char* p = reinterpret_cast<const char*>(list[next_]);
            __builtin_prefetch(p);
            __builtin_prefetch(p + 64);
        }
    }

private:
    static constexpr size_t kAhead = 24;
    const Scene& scene_;
    uint8_t mask_;
    size_t next_ = 0;
};
}  // namespace

void Engine::frame(float realSeconds) {
    Scene& scene = *scene_;
    assert(!scene.building());
    services_.time.beginFrame(realSeconds);
    InputFeed(services_.input).beginFrame();
    if (services_.ads) services_.ads->poll(services_);

    ui_.process(scene, services_.input);

    if (physics_) physics_->simulate(services_);

    // Start hooks, in creation order; a start hook may instantiate more objects, whose starts run
    // here too.
    for (size_t i = 0; i < scene.unstarted().size(); ++i) {
        Behaviour* b = scene.unstarted()[i];
        if (!b->started() && runs(*b)) Hooks::start(*b);
    }
    scene.forgetStarted();
    // Behaviours added during the updates wait for the next frame (their start comes first). Only
    // live ones with the hook are read (the scene keeps those bits beside its list; the lists
    // may grow while they are walked).
    size_t n = scene.behaviours().size();
    Lookahead updates(scene, Scene::kLiveBit | Scene::kNoUpdateBit);
    for (size_t i = 0; i < n; ++i) {
        updates.before(i, n);
        if ((scene.hookBits()[i] & (Scene::kLiveBit | Scene::kNoUpdateBit)) != Scene::kLiveBit) continue;
        Behaviour* b = scene.behaviours()[i];
        if (!b->started() || !runs(*b)) continue;
        Hooks::update(*b);
        if (!Hooks::hasUpdate(*b)) scene.noteMissingHook(i, Scene::kNoUpdateBit);
    }
    n = scene.behaviours().size();
    Lookahead lateUpdates(scene, Scene::kLiveBit | Scene::kNoLateBit);
    for (size_t i = 0; i < n; ++i) {
        lateUpdates.before(i, n);
        if ((scene.hookBits()[i] & (Scene::kLiveBit | Scene::kNoLateBit)) != Scene::kLiveBit) continue;
        Behaviour* b = scene.behaviours()[i];
        if (!b->started() || !runs(*b)) continue;
        Hooks::lateUpdate(*b);
        if (!Hooks::hasLateUpdate(*b)) scene.noteMissingHook(i, Scene::kNoLateBit);
    }

    scene.flushDestroyed();

    advanceEffects();
    if (presenter_) presenter_->present({scene, services_.time, services_.quality, services_.haptics, services_.input});
    services_.haptics.presented();
    if (services_.settings) services_.settings->commit();
}

void Engine::advanceEffects() {
    float dt = services_.time.deltaTime(), real = services_.time.unscaledDeltaTime();
    const auto& ticking = scene_->ticking();
    for (size_t i = 0; i < ticking.size(); ++i)
        if (!(scene_->tickBits()[i] & (Scene::kGoneBit | Scene::kTickIdleBit))) ticking[i]->tick(dt, real);
}

}  // namespace bk
