#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

namespace bk {

class GameObject;
class Transform;
class Scene;
class Time;
class Random;
class Log;
class Input;
class Haptics;
class Settings;
class AdService;
class QualitySettings;
struct Services;
class PhysicsWorld;

/// Declares a component's type name, used by scripts and the debug view ("Shoot"), and a key of
/// its own that finds it among an object's components without a dynamic_cast.
#define BK_COMPONENT(Name)                                                     \
public:                                                                        \
    std::string_view typeName() const override { return #Name; }              \
    using ComponentSelf = Name;                                                \
    static const void* componentKey() {                                        \
        static const char key = 0;                                             \
        return &key;                                                           \
    }                                                                          \
    const void* dynamicComponentKey() const override { return componentKey(); }

/// Something attached to a game object. Engine components (renderers, colliders, audio sources)
/// and game behaviours both derive from it.
class Component : public Object {
public:
    /// The object it is attached to.
    GameObject& gameObject() const { return *gameObject_; }
    /// The object's transform.
    Transform& transform() const;

    /// A disabled component gets no hooks and (for engine components) takes no part.
    bool enabled() const { return enabled_; }
    /// Enables or disables it; a disabled behaviour gets no hooks (its enable hook runs on enabling).
    void setEnabled(bool e);
    /// Enabled, not destroyed, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// isActiveAndEnabled() as last told to the scene: the same outside a build scope, without
    /// walking the object's ancestors (the frame asks this of every behaviour three times).
    bool isLive() const { return live_; }

    /// The type name scripts use ("Rigidbody", "CastleHealth"), set by BK_COMPONENT.
    virtual std::string_view typeName() const = 0;
    /// Whether it is a Behaviour (known from when it was added, without a dynamic_cast).
    bool isBehaviour() const { return behaviourSlot_ != kNoSlot; }
    /// The key of its most derived type that has BK_COMPONENT, set by BK_COMPONENT.
    virtual const void* dynamicComponentKey() const { return nullptr; }

    /// Whether it is a T. A final T that declares itself with BK_COMPONENT is told by its key (no
    /// class derives from it, so the key of the object's own type is T's exactly when it is a T);
    /// any other T by a dynamic_cast. Objects ask this of their components many times a frame.
    template <class T>
    bool is() const {
        if constexpr (requires { typename T::ComponentSelf; }) {
            if constexpr (std::is_final_v<T> && std::is_same_v<typename T::ComponentSelf, T>)
                return dynamicComponentKey() == T::componentKey();
        }
        return dynamic_cast<const T*>(this) != nullptr;
    }
    /// Lists fields and public operations for scripted runs and the debug view.
    virtual void inspect(Inspector&) {}

    /// The scene this component belongs to.
    Scene& scene() const;
    /// The engine's services.
    Services& services() const;
    /// The frame's clock.
    Time& time() const;
    /// The game's random source.
    Random& random() const;
    /// The debug log.
    Log& log() const;
    /// This frame's input (the game's read side).
    Input& input() const;
    /// The vibration motor's requests.
    Haptics& haptics() const;
    /// The stored settings.
    Settings& settings() const;
    /// The ad service.
    AdService& ads() const;
    /// The graphics level.
    QualitySettings& quality() const;
    /// The physics world; only valid when one is installed.
    PhysicsWorld& physics() const;
    /// Asks the application to quit after this frame.
    void quit() const;

    /// Engine components that keep a clock (particles, trails, audio, animation) advance here once
    /// per frame, after the late updates; only components that set `ticks_` are called.
    virtual void tick(float /*gameSeconds*/, float /*realSeconds*/) {}
    /// Whether the engine advances it once a frame (tick).
    bool ticks() const { return ticks_; }

protected:
    bool ticks_ = false;   ///< set in the constructor of components that need tick()
    /// Says that tick() has nothing to do (a sound that is not playing, an effect switched off
    /// with no particle left) until the component says otherwise or goes live: the frame skips it
    /// without reading it, where a thousand enemies' idle sounds and spent effects would each be
    /// waited for.
    void setTickIdle(bool idle);
    /// What setTickIdle last said (going live clears it).
    bool tickIdle() const { return tickIdle_; }
    /// Called when isActiveAndEnabled() turns true (activated) or false (deactivated, destroyed).
    virtual void activated() {}
    virtual void deactivated() {}

private:
    friend class GameObject;
    friend class Scene;
    void refreshLive();
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    size_t liveSlot_ = 0;   ///< its place in the scene's list of live components of its type
    /// A behaviour's place in the scene's list of behaviours (none for other components).
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    uint32_t behaviourSlot_ = kNoSlot;
    uint32_t tickSlot_ = kNoSlot;   ///< its place in the scene's list of ticking components
    bool tickIdle_ = false;
};

}  // namespace bk
