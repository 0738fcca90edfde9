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
    struct Handle {
        uint32_t index = 0, generation = 0;
    };
    Handle add(Object* o);
    /// Handles to this slot read null from now on; the slot is reused later.
    void invalidate(Handle h);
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
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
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
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p && p->registry_) {
            registry_ = p->registry_;
            handle_ = p->handle_;
        }
    }
    Ref(T& p) : Ref(&p) {}
    /// A handle to a base type converts implicitly; one to a derived type is written out and
    /// checked: it reads null when the target is not a T.
    template <class U>
    explicit(!std::is_convertible_v<U*, T*>) Ref(const Ref<U>& o) : Ref(cast<U>(o.get())) {}

    /// The target, or null when it was never set or has been destroyed.
    T* get() const { return registry_ ? static_cast<T*>(registry_->get(handle_)) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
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
