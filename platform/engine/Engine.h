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
    explicit Engine(uint64_t seed = 1);
    ~Engine();

    Services& services() { return services_; }
    Scene& scene() { return *scene_; }
    Time& time() { return services_.time; }
    Input& input() { return services_.input; }
    /// The feed into input(), for the scripted runs and tests that drive this engine.
    InputFeed inputFeed() { return InputFeed(services_.input); }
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

/// Makes the world the engine's physics phase and the one behaviours reach.
inline PhysicsWorld& installPhysics(Engine& e, std::unique_ptr<PhysicsWorld> w) {
    PhysicsWorld& ref = *w;
    e.services().physics = &ref;
    e.setPhysics(std::move(w));
    return ref;
}

}  // namespace bk
