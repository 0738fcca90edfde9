#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace bk {

/// A named, tagged node of the scene with a transform, children and components.
class GameObject final : public Object {
public:
    /// Made by the scene only (Scene::createObject, instantiate).
    GameObject(Scene& scene, std::string name);
    /// Its components go first, in reverse order.
    ~GameObject() override;

    /// Its name; instances are named "<template>(Clone)".
    const std::string& name() const { return name_; }
    /// Renames it.
    void setName(std::string n) { name_ = std::move(n); }
    /// Its tag ("Untagged" when none).
    const std::string& tag() const { return tag_; }
    /// Tags it; findGameObjectsWithTag finds it by the new tag at once.
    void setTag(std::string t);
    /// Whether it carries this tag.
    bool compareTag(std::string_view t) const { return tag_ == t; }
    /// Render layer, 0 to 31; cameras draw the layers in their mask.
    int layer = 0;

    /// Its own active flag (its parents may still hide it: activeInHierarchy).
    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const;
    /// Activates or deactivates; enable and disable hooks run at once where the hierarchy state changes.
    void setActive(bool a);
    /// Runs `build` on this object once, the first time it is active in the hierarchy (at once
    /// when it is now), before the enable hooks of that activation: for the costly parts of a
    /// model that may never be shown, such as a wall level's mesh before the wall reaches it.
    void buildWhenActive(std::function<void(GameObject&)> build);

    /// Its transform.
    Transform& transform() { return transform_; }
    /// Its transform, to read.
    const Transform& transform() const { return transform_; }
    /// The scene it belongs to.
    Scene& scene() const { return *scene_; }

    /// Its parent, or null for a root object.
    GameObject* parent() const { return parent_; }
    /// Its children in the order they were added.
    const std::vector<GameObject*>& children() const { return children_; }
    /// Child i in order, or null when out of range.
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    /// A descendant by "/"-separated names (including inactive ones), or null.
    GameObject* find(std::string_view path) const;
    /// "Root/Child/Grandchild".
    std::string path() const;

    /// Adds a component; its enable hook runs at once if the object is active (after the
    /// builder returns when inside a template builder).
    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    /// The first live component of type T, or null.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->isDestroyed())
                if (T* t = as<T>(c.get())) return t;
        return nullptr;
    }
    /// getComponent<T>() remembered in `cache`: the first live T stays the first while it lives
    /// (components added later come after it), so it is looked up again only when it is gone or
    /// belonged to another object.
    template <class T>
    T* getComponent(Ref<T>& cache) const {
        T* t = cache.get();
        if (!t || &t->gameObject() != this) cache = t = getComponent<T>();
        return t;
    }
    template <class T>
    /// Every live component of type T on it, in the order added.
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->isDestroyed())
                if (T* t = as<T>(c.get())) out.push_back(t);
        return out;
    }
    /// On this object or a descendant, depth first; inactive descendants only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* ch : children_)
            if (!ch->isDestroyed())
                if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    /// Every T on it and its descendants, depth first; inactive ones only when asked.
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    /// Its components, destroyed ones included until the end of the frame.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The number, from a running count over every object, of the last time a component was
    /// added to this object or one of its components destroyed (or the object made): what
    /// getComponent finds here stays the same while this does.
    uint64_t componentsChangedAt() const { return componentsChangedAt_; }

private:
    friend class Scene;
    friend class Transform;
    void attach(std::unique_ptr<Component> c);
    /// The component as a T, or null: a component type by Component::is, anything else (an
    /// interface a component implements) by a dynamic_cast.
    template <class T>
    static T* as(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) return c->template is<T>() ? static_cast<T*>(c) : nullptr;
        else return dynamic_cast<T*>(c);
    }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto* ch : children_)
            if (!ch->isDestroyed()) ch->collectInChildren<T>(out, includeInactive);
    }
    void refreshLiveTree();
    void runBuildWhenActive();
    void componentsChanged() { componentsChangedAt_ = ++componentClock_; }

    static inline uint64_t componentClock_ = 0;

    Scene* scene_;
    std::string name_, tag_ = "Untagged";
    bool activeSelf_ = true;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t serial_ = 0;   ///< the scene's count of objects made when this one was
    std::unique_ptr<std::function<void(GameObject&)>> buildWhenActive_;   ///< until it has run
    uint64_t componentsChangedAt_ = ++componentClock_;
};

/// Shows or hides a scene object that may be unset.
inline void setActive(const Ref<GameObject>& g, bool active) {
    if (GameObject* o = g.get()) o->setActive(active);
}

}  // namespace bk
