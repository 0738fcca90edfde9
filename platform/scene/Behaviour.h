#pragma once
#include "platform/scene/Component.h"

namespace bk {

struct Collision;
class Collider;

/// A game behaviour: plain fields plus hooks the engine calls at fixed moments of the frame.
class Behaviour : public Component {
public:
    /// True once start() has run.
    bool started() const { return started_; }

protected:
    virtual void start() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

private:
    friend struct Hooks;
    // The per-frame hooks. When the one a behaviour has is this do-nothing one, its first call
    // says so and the frame stops calling it (they are private, so no override can call these).
    virtual void update() { noUpdate_ = true; }
    virtual void lateUpdate() { noLateUpdate_ = true; }
    void activated() final { onEnable(); }
    void deactivated() final { onDisable(); }
    bool started_ = false;
    bool noUpdate_ = false, noLateUpdate_ = false;
};

/// The one place outside Behaviour that calls hooks: the engine's frame and the physics system.
struct Hooks {
    /// Runs the start hook once and marks it started.
    static void start(Behaviour& b) {
        b.started_ = true;
        b.start();
    }
    /// Runs the per-frame update.
    static void update(Behaviour& b) { b.update(); }
    /// Runs the late update.
    static void lateUpdate(Behaviour& b) { b.lateUpdate(); }
    /// False once the behaviour turned out to have no update (or late update) of its own.
    static bool hasUpdate(const Behaviour& b) { return !b.noUpdate_; }
    /// The same for the late update.
    static bool hasLateUpdate(const Behaviour& b) { return !b.noLateUpdate_; }
    /// Delivers a contact begin.
    static void collisionEnter(Behaviour& b, const Collision& c) { b.onCollisionEnter(c); }
    /// Delivers a trigger overlap begin.
    static void triggerEnter(Behaviour& b, Collider& c) { b.onTriggerEnter(c); }
    /// Delivers a trigger overlap on a later step.
    static void triggerStay(Behaviour& b, Collider& c) { b.onTriggerStay(c); }
    /// Delivers the end of a trigger overlap.
    static void triggerExit(Behaviour& b, Collider& c) { b.onTriggerExit(c); }
};

}  // namespace bk
