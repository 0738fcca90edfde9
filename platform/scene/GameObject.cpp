/*
 * Implements a scene node's activation, component ownership and name lookup. Activation changes go
 * down the subtree through refreshLiveTree, which refreshes components at once or, while the scene
 * is building, queues each object for Scene::endBuild. A new component is stored first and then
 * handed to the scene, which registers it and decides when to refresh it.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

namespace bk {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::setTag(std::string t) {
    tag_ = std::move(t);
    scene_->touch();
}

void GameObject::setActive(bool a) {
    if (activeSelf_ == a) return;
    activeSelf_ = a;
    scene_->touch();
    // Under an inactive parent nothing below changes its hierarchy state, so the walk is skipped.
    if (!parent_ || parent_->activeInHierarchy()) refreshLiveTree();
}

void GameObject::buildWhenActive(std::function<void(GameObject&)> build) {
    buildWhenActive_ = std::make_unique<std::function<void(GameObject&)>>(std::move(build));
    if (!isDestroyed() && activeInHierarchy()) runBuildWhenActive();
}

void GameObject::runBuildWhenActive() {
    auto build = std::move(buildWhenActive_);   // once, even if it activates this object again
    (*build)(*this);
}

void GameObject::refreshLiveTree() {
    if (isDestroyed()) return;
    if (buildWhenActive_ && activeInHierarchy()) runBuildWhenActive();
    if (scene_->building()) {
        // Children are queued one by one because endBuild refreshes only the listed object's own
        // components and doesn't descend.
        scene_->pendingLive_.push_back(this);
        for (auto* ch : children_) ch->refreshLiveTree();
        return;
    }
    // Hooks may add components or re-parent children; walk copies.
    std::vector<Component*> comps;
    // Raw pointers hold up here because destroying a component only marks it; its memory goes in
    // Scene::flushDestroyed. Children are held as Refs, so one destroyed by a hook reads null, and
    // one moved elsewhere fails the parent check.
    for (auto& c : components_) comps.push_back(c.get());
    for (auto* c : comps) c->refreshLive();
    std::vector<Ref<GameObject>> kids(children_.begin(), children_.end());
    for (auto& k : kids)
        if (GameObject* ch = k.get(); ch && ch->parent_ == this) ch->refreshLiveTree();
}

void GameObject::attach(std::unique_ptr<Component> c) {
    // Set before onComponentAdded, which reads the owner to queue it during a build.
    c->gameObject_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    componentsChanged();
    scene_->onComponentAdded(ref);
}

// An empty path yields this object. For "A/B" the first pass takes "A" and leaves "B". Only the
// first child with a matching name is followed: if it lacks the rest of the path, a later sibling
// of the same name isn't tried.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* ch : cur->children_)
            if (!ch->isDestroyed() && ch->name_ == part) {
                next = ch;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

}  // namespace bk
