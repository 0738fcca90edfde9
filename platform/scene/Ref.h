#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

namespace bk {

class Object;

/// Generation-checked table of live scene objects and components. A slot's generation changes
/// when its object is destroyed, so every handle to it reads null from that moment on.
class Registry {
public:
    /// A slot and the generation it was handed out at.
    struct Handle {
        uint32_t index = 0, generation = 0;
    };
    /// Gives the object a slot (a free one first) and its handle.
    Handle add(Object* o);
    /// Handles to this slot read null from now on; the slot is reused later.
    void invalidate(Handle h);
    /// The object in the slot, or null once the handle is stale.
    Object* get(Handle h) const {
        if (h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        return s.generation == h.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

/// Base of everything a handle can point at: game objects and components.
class Object {
public:
    /// Not yet in a registry: handles to it read null until the scene adds it.
    Object() = default;
    /// Objects are never copied: handles name one of them.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    /// Destroyed by the scene at the end of the frame it was destroyed in.
    virtual ~Object() = default;

    /// True from the moment Destroy was called on this object (or its game object).
    bool isDestroyed() const { return destroyed_; }

private:
    friend class Scene;
    template <class T>
    friend class Ref;
    Registry* registry_ = nullptr;
    Registry::Handle handle_{};
    bool destroyed_ = false;
};

/// A handle to a game object or component that reads null once its target is destroyed.
template <class T>
class Ref {
public:
    /// An empty handle (reads null).
    Ref() = default;
    /// An empty handle, from null.
    Ref(std::nullptr_t) {}
    /// A handle to p (empty for null or for an object not in a scene).
    Ref(T* p) {
        if (p && p->registry_) {
            registry_ = p->registry_;
            handle_ = p->handle_;
        }
    }
    /// A handle to p.
    Ref(T& p) : Ref(&p) {}
    /// A handle to a base type converts implicitly; one to a derived type is written out and
    /// checked: it reads null when the target is not a T.
    template <class U>
    explicit(!std::is_convertible_v<U*, T*>) Ref(const Ref<U>& o) : Ref(cast<U>(o.get())) {}

    /// The target, or null when it was never set or has been destroyed.
    T* get() const { return registry_ ? static_cast<T*>(registry_->get(handle_)) : nullptr; }
    /// The target's members; only when it is not null.
    T* operator->() const { return get(); }
    /// The target; only when it is not null.
    T& operator*() const { return *get(); }
    /// Whether the target is set and not destroyed.
    explicit operator bool() const { return get() != nullptr; }
    /// Whether both read the same target (two destroyed ones compare equal).
    bool operator==(const Ref& o) const { return get() == o.get(); }
    /// Whether it reads null.
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    /// Whether it reads p.
    bool operator==(const T* p) const { return get() == p; }

private:
    template <class U>
    static T* cast(U* p) {
        if constexpr (std::is_convertible_v<U*, T*>) return p;
        else return dynamic_cast<T*>(p);
    }
    Registry* registry_ = nullptr;
    Registry::Handle handle_{};
};

}  // namespace bk
