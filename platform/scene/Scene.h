#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace bk {

/// A scene's live components of one type, read as T.
template <class T>
class LiveList {
public:
    /// A view of the scene's list (null: empty).
    explicit LiveList(const std::vector<Component*>* v) : v_(v) {}
    /// Walks the list, reading each component as T.
    class iterator {
    public:
        /// Starts at `it` of the scene's list.
        explicit iterator(std::vector<Component*>::const_iterator it) : it_(it) {}
        /// The component here, as T.
        T* operator*() const { return static_cast<T*>(*it_); }
        /// Steps to the next component.
        iterator& operator++() { return ++it_, *this; }
        /// Whether the two stand at different places.
        bool operator!=(const iterator& o) const { return it_ != o.it_; }

    private:
        std::vector<Component*>::const_iterator it_;
    };
    /// The first live component.
    iterator begin() const { return iterator(v_ ? v_->begin() : none().begin()); }
    /// Past the last.
    iterator end() const { return iterator(v_ ? v_->end() : none().end()); }
    /// How many are live.
    size_t size() const { return v_ ? v_->size() : 0; }
    /// Whether none is live.
    bool empty() const { return size() == 0; }

private:
    static const std::vector<Component*>& none() {
        static const std::vector<Component*> none;
        return none;
    }
    const std::vector<Component*>* v_;
};

/// Every object of one engine: creation, instantiation of templates, deferred destruction, finding.
class Scene {
public:
    /// An empty scene; it registers itself with the services.
    explicit Scene(Services& services);
    /// Destroys every object, components before their object.
    ~Scene();
    /// A scene is never copied: handles and services point at it.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The services of its engine.
    Services& services() const { return *services_; }

    /// A new empty object (a root, or a child of parent keeping a zero local pose).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    /// Builds the template as "<name>(Clone)" at a world position and rotation, optionally under a
    /// parent (the world pose given is kept). Enable hooks run before this returns; start hooks run
    /// before the instance's first update, so the caller can hand it data first.
    GameObject* instantiate(const Template& t, Vector3 position, Quaternion rotation, GameObject* parent = nullptr);
    /// Builds the template under parent with the local pose the builder gave it.
    GameObject* instantiate(const Template& t, GameObject* parent = nullptr);

    /// Marks an object, its children and their components destroyed: handles read null at once,
    /// hooks stop, memory goes at the end of the frame.
    void destroy(GameObject* g);
    /// Destroys one component the same way.
    void destroy(Component* c);

    /// Active objects with this tag, in creation order.
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    /// The first active object with this tag, or null.
    GameObject* findWithTag(std::string_view tag) const;
    /// With a "/" the object at that path from a root (inactive ones too); otherwise the first
    /// active object of that name.
    GameObject* find(std::string_view pathOrName) const;
    /// The object at a "/"-separated path of names from a root, active or not: the first root of
    /// that name under which the rest of the path exists. A bare name is a root.
    GameObject* findPath(std::string_view path) const;
    /// Root objects in creation order.
    std::vector<GameObject*> roots() const;
    /// Every live object in creation order.
    std::vector<GameObject*> objects() const;
    /// Whether a was made before b (the order of objects()).
    static bool madeBefore(const GameObject& a, const GameObject& b) { return a.serial_ < b.serial_; }
    /// Every live (active and enabled) component of exactly type T, in no set order. Backends walk
    /// these each frame instead of every object; the list must not change while it is walked.
    template <class T>
    LiveList<T> live() const {
        auto it = live_.find(std::type_index(typeid(T)));
        return LiveList<T>(it == live_.end() ? nullptr : &it->second);
    }
    /// Every behaviour in creation order (the frame walks this), destroyed ones until the end of
    /// the frame.
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
    /// What the frame needs to know of each behaviour without reading the behaviour itself, by its
    /// place in behaviours(): with thousands of enemies their behaviours no longer fit the caches,
    /// and the frame's two walks would wait for every one of them only to skip most.
    enum HookBits : uint8_t {
        kLiveBit = 1,       ///< live (isLive())
        kNoUpdateBit = 2,   ///< has turned out to have no update
        kNoLateBit = 4,     ///< has turned out to have no late update
        kGoneBit = 8,       ///< destroyed
        kTickIdleBit = 16,  ///< a ticking component's tick has nothing to do (tickBits)
    };
    /// The bits of each behaviour, by its place in behaviours().
    const std::vector<uint8_t>& hookBits() const { return hookBits_; }
    /// Notes that the behaviour at `slot` has no update (kNoUpdateBit) or late update (kNoLateBit).
    void noteMissingHook(size_t slot, HookBits bit) { hookBits_[slot] |= bit; }
    /// The behaviours not started yet, in creation order (the frame's start hooks walk this).
    const std::vector<Behaviour*>& unstarted() const { return unstarted_; }
    /// Takes the started ones out of unstarted().
    void forgetStarted();
    /// Every component that asked for a per-frame tick, in creation order, destroyed ones until
    /// the end of the frame.
    const std::vector<Component*>& ticking() const { return ticking_; }
    /// Of each ticking component, by its place in ticking(): kGoneBit, and kTickIdleBit while its
    /// tick has nothing to do.
    const std::vector<uint8_t>& tickBits() const { return tickBits_; }

    /// While a build scope is open, enable hooks wait until the outermost scope closes, so a builder
    /// can set fields before any hook sees the object.
    void beginBuild() { ++building_; }
    /// Closes a build scope; closing the outermost runs the enable hooks that waited.
    void endBuild();
    /// Whether a build scope is open.
    bool building() const { return building_ > 0; }

    /// Frees what was destroyed during the frame (end of every frame).
    void flushDestroyed();

    /// Changes whenever an object is created, destroyed, activated, deactivated, re-tagged or
    /// re-parented, or a component is enabled or disabled; a cached search is good while it holds.
    uint64_t version() const { return version_; }
    /// Marks a change that version() counts.
    void touch() { ++version_; }
    /// A remembered search result and the version it was found at.
    struct CachedFind {
        /// The scene's version when `hit` was found (none at first).
        uint64_t version = ~uint64_t{0};
        /// What the search found then (null for nothing).
        Ref<Component> hit;
    };
    /// The main camera search's memory (see Camera::main).
    CachedFind& mainCameraCache() const { return mainCamera_; }

private:
    friend class GameObject;
    friend class Component;
    void registerObject(Object& o);
    void setLive(Component& c, bool live);
    void markGone(Component& c);
    void markDestroyed(GameObject& g);
    void onComponentAdded(Component& c);

    Services* services_;
    Registry registry_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<uint64_t> serials_;   ///< objects_'s serials, ascending: found without reading the objects
    uint64_t nextSerial_ = 0;
    std::vector<Behaviour*> behaviours_;
    std::vector<uint8_t> hookBits_;   ///< by place in behaviours_
    std::vector<Behaviour*> unstarted_;
    std::vector<Component*> ticking_;
    std::vector<uint8_t> tickBits_;   ///< by place in ticking_
    std::unordered_map<std::type_index, std::vector<Component*>> live_;
    std::vector<GameObject*> pendingLive_;
    std::vector<Component*> destroyedComponents_;   ///< destroyed on their own, their object not
    std::vector<GameObject*> destroyedObjects_;     ///< every object destroyed, children included
    bool anyDestroyed_ = false;
    int building_ = 0;
    uint64_t version_ = 0;
    mutable CachedFind mainCamera_;
};

/// Opens a build scope for the lifetime of the guard.
class BuildScope {
public:
    /// Opens a scope on the scene.
    explicit BuildScope(Scene& s) : s_(s) { s_.beginBuild(); }
    /// Closes it.
    ~BuildScope() { s_.endBuild(); }
    /// A guard is never copied.
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    Scene& s_;
};

}  // namespace bk
