#pragma once
#include <cstdint>
#include <memory>

#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Ui.h"

namespace bk {

class Engine;

/// Runs the physics phase of a frame: zero or more fixed steps, each followed by its hooks.
class PhysicsSystem {
public:
    virtual ~PhysicsSystem() = default;
    virtual void simulate(Engine& engine) = 0;
};

/// What a backend draws and plays at the end of a frame: the scene, the clock and the quality
/// level, to read and never to change; it tells what it drew in `drawn`.
struct FrameView {
    const Scene& scene;
    const Time& time;
    const QualitySettings& quality;
    RenderStats& drawn;
};

/// Draws the scene and the UI and plays the audio (a backend). Headless runs have none.
class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void present(const FrameView& frame) = 0;
};

/// One game world: services, the scene, and the frame that drives them.
class Engine {
public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();

    Services& services() { return services_; }
    Scene& scene() { return *scene_; }
    Time& time() { return services_.time; }
    Input& input() { return services_.input; }
    Log& log() { return services_.log; }

    void setPhysics(std::unique_ptr<PhysicsSystem> p) { physics_ = std::move(p); }
    PhysicsSystem* physics() const { return physics_.get(); }
    void setPresenter(Presenter* p) { presenter_ = p; }
    void setSettings(Settings* s) { services_.settings = s; }
    void setAds(AdService* a) { services_.ads = a; }

    /// Runs one frame with this much real time since the last one:
    /// input, UI, physics, start, update, late update, destruction, present.
    void frame(float realSeconds);
    bool quitRequested() const { return services_.quitRequested; }

private:
    void advanceEffects();

    Services services_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<PhysicsSystem> physics_;
    Presenter* presenter_ = nullptr;
    UiSystem ui_;
};

}  // namespace bk
