/*
 * Turns a component's own flag, its destruction and its object's state into one live flag, tells
 * the scene and runs the matching hook when that flag flips. The remaining accessors reach the
 * engine's services through the object's scene.
 */
#include "platform/scene/Component.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"

namespace bk {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (gameObject_) gameObject_->scene().touch();
    refreshLive();
}

void Component::setTickIdle(bool idle) {
    tickIdle_ = idle;
    if (!gameObject_) return;
    Scene& s = gameObject_->scene();
    // A component without a place in the tick list holds kNoSlot (UINT32_MAX), which fails this
    // bound, so only tickIdle_ records the request.
    if (tickSlot_ >= s.tickBits_.size()) return;
    uint8_t& bits = s.tickBits_[tickSlot_];
    // Changes the idle bit alone; the slot's other bits keep their values.
    bits = static_cast<uint8_t>(idle ? bits | Scene::kTickIdleBit : bits & ~Scene::kTickIdleBit);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !isDestroyed() && gameObject_ && !gameObject_->isDestroyed() && gameObject_->activeInHierarchy();
}

void Component::refreshLive() {
    // Inside a build scope a component waits to go live until the scope closes; one destroyed
    // there goes off at once (its memory goes at the end of the frame).
    if (gameObject_->scene().building() && !isDestroyed()) return;
    bool now = isActiveAndEnabled();
    if (now == live_) return;
    // Stored before the hook runs, so an activated() that calls setEnabled(false) re-enters here,
    // sees true against false and runs deactivated().
    live_ = now;
    gameObject_->scene().setLive(*this, now);
    if (now) activated();
    else deactivated();
}

Scene& Component::scene() const { return gameObject_->scene(); }
Services& Component::services() const { return scene().services(); }
Time& Component::time() const { return services().time; }
Random& Component::random() const { return services().random; }
Log& Component::log() const { return services().log; }
Input& Component::input() const { return services().input; }
Haptics& Component::haptics() const { return services().haptics; }
// Settings, ads and physics are held by pointer, so each must be set before its accessor is
// called.
Settings& Component::settings() const { return *services().settings; }
AdService& Component::ads() const { return *services().ads; }
QualitySettings& Component::quality() const { return services().quality; }
PhysicsWorld& Component::physics() const { return *services().physics; }
void Component::quit() const { services().quitRequested = true; }

}  // namespace bk
