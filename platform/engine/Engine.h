#pragma once
#include <cstdint>
#include <memory>

#include "platform/engine/Backend.h"
#include "platform/physics/Physics.h"
#include "platform/scene/PhysicsSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Ui.h"

namespace bk {

/// One game world: services, the scene, and the frame that drives them.
class Engine {
public:
    /// An empty scene with its services; `seed` seeds the game's random source (and the effects').
    explicit Engine(uint64_t seed = 1);
    /// The physics world and the scene go first: components may still reach the services.
    ~Engine();

    /// Everything behaviours reach through their base class.
    Services& services() { return services_; }
    /// The scene the frame drives.
    Scene& scene() { return *scene_; }
    /// The frame's clock.
    Time& time() { return services_.time; }
    /// The input, the game's read side.
    Input& input() { return services_.input; }
    /// The feed into input(), for the scripted runs and tests that drive this engine.
    InputFeed inputFeed() { return InputFeed(services_.input); }
    /// The debug log.
    Log& log() { return services_.log; }

    /// The frame's physics phase (installPhysics also makes it the world behaviours reach).
    void setPhysics(std::unique_ptr<PhysicsSystem> p) { physics_ = std::move(p); }
    /// The physics phase, or null for none.
    PhysicsSystem* physics() const { return physics_.get(); }
    /// Where each frame ends (the backend's drawing and sound), or null for none.
    void setPresenter(Presenter* p) { presenter_ = p; }
    /// The stored settings, kept by the composition root; written at the end of every frame.
    void setSettings(Settings* s) { services_.settings = s; }
    /// The ad service, kept by the composition root; polled at the start of every frame.
    void setAds(AdService* a) { services_.ads = a; }

    /// Runs one frame with this much real time since the last one:
    /// input, UI, physics, start, update, late update, destruction, present.
    void frame(float realSeconds);
    /// A behaviour asked the application to quit.
    bool quitRequested() const { return services_.quitRequested; }

private:
    void advanceEffects();

    Services services_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<PhysicsSystem> physics_;
    Presenter* presenter_ = nullptr;
    UiSystem ui_;
};

/// Makes the world the engine's physics phase and the one behaviours reach.
inline PhysicsWorld& installPhysics(Engine& e, std::unique_ptr<PhysicsWorld> w) {
    PhysicsWorld& ref = *w;
    e.services().physics = &ref;
    e.setPhysics(std::move(w));
    return ref;
}

}  // namespace bk
