/*
 * Keeps the scene's objects in creation order and, beside them, lists of borrowed pointers that a
 * frame can walk without touching the objects. A component joins those lists when it is added and
 * stores its place in them; bit arrays run parallel to the lists, so the two must grow and shrink
 * together. Destruction has two phases: destroy marks things and makes their handles stale, while
 * flushDestroyed compacts the lists and frees the memory. Pointers taken during a frame therefore
 * stay valid until that flush. Build scopes hold back going live until the outermost one closes.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/Services.h"

namespace bk {

Scene::Scene(Services& services) : services_(&services) { services.scene = this; }

Scene::~Scene() {
    // Children first is not needed: objects do not touch each other on deletion.
    behaviours_.clear();
    hookBits_.clear();
    unstarted_.clear();
    ticking_.clear();
    tickBits_.clear();
    live_.clear();
    // Only objects_ owns memory; the lists cleared above merely point into it, so it goes after
    // them.
    objects_.clear();
}

void Scene::registerObject(Object& o) {
    o.registry_ = &registry_;
    o.handle_ = registry_.add(&o);
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    auto g = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *g;
    registerObject(ref);
    // Serials are handed out rising and appended in step with objects_, which keeps serials_
    // sorted for the binary search in flushDestroyed.
    ref.serial_ = nextSerial_++;
    objects_.push_back(std::move(g));
    serials_.push_back(ref.serial_);
    touch();
    if (parent) {
        ref.parent_ = parent;
        parent->children_.push_back(&ref);
    }
    return ref;
}

void Scene::onComponentAdded(Component& c) {
    registerObject(c);
    touch();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        // The place must be known before refreshLive below, because setLive finds the component's
        // bits through it.
        b->behaviourSlot_ = static_cast<uint32_t>(behaviours_.size());
        behaviours_.push_back(b);
        hookBits_.push_back(0);
        unstarted_.push_back(b);
    }
    if (c.ticks()) {
        c.tickSlot_ = static_cast<uint32_t>(ticking_.size());
        ticking_.push_back(&c);
        tickBits_.push_back(c.tickIdle_ ? kTickIdleBit : 0);
    }
    // Inside a build scope the owner is noted once per component added, so it may appear several
    // times; endBuild then refreshes its components.
    if (building_ > 0) pendingLive_.push_back(&c.gameObject());
    else c.refreshLive();
}

void Scene::forgetStarted() {
    std::erase_if(unstarted_, [](Behaviour* b) { return b->started(); });
}

void Scene::setLive(Component& c, bool live) {
    if (c.behaviourSlot_ < hookBits_.size()) {
        uint8_t& bits = hookBits_[c.behaviourSlot_];
        bits = static_cast<uint8_t>(live ? bits | kLiveBit : bits & ~kLiveBit);
    }
    // Going live clears the idle mark, so a tick that had nothing to do earlier is considered
    // again.
    if (live && c.tickSlot_ < tickBits_.size()) {
        c.tickIdle_ = false;
        tickBits_[c.tickSlot_] &= static_cast<uint8_t>(~kTickIdleBit);
    }
    // The key is the component's dynamic type, so a derived component is not listed under its
    // base.
    std::vector<Component*>& list = live_[std::type_index(typeid(c))];
    if (live) {
        c.liveSlot_ = list.size();
        list.push_back(&c);
        return;
    }
    // Removal fills the hole with the last entry instead of shifting, which costs the list its
    // order: taking A out of A, B, C leaves C, B, and C's liveSlot_ becomes 0.
    Component* last = list.back();
    list[c.liveSlot_] = last;
    last->liveSlot_ = c.liveSlot_;
    list.pop_back();
}

void Scene::endBuild() {
    if (--building_ > 0) return;
    // The list is moved out first, so hooks that open build scopes of their own fill a fresh one.
    auto pending = std::move(pendingLive_);
    pendingLive_.clear();
    // Handles rather than pointers: an object destroyed by an earlier hook in this loop reads null
    // and is skipped.
    std::vector<Ref<GameObject>> refs(pending.begin(), pending.end());
    for (auto& r : refs)
        if (GameObject* g = r.get()) {
            // A copy is walked because a hook may add components and so reallocate components_.
            std::vector<Component*> comps;
            for (auto& c : g->components_) comps.push_back(c.get());
            for (auto* c : comps) c->refreshLive();
        }
}

GameObject* Scene::instantiate(const Template& t, Vector3 position, Quaternion rotation, GameObject* parent) {
    // The scope closes on return, after the pose is set, so enable hooks see the instance in its
    // final place.
    BuildScope scope(*this);
    GameObject& root = createObject(t.name + "(Clone)");
    if (t.build) t.build(root);
    if (parent) root.transform().setParent(&parent->transform(), false);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    return &root;
}

GameObject* Scene::instantiate(const Template& t, GameObject* parent) {
    BuildScope scope(*this);
    GameObject& root = createObject(t.name + "(Clone)");
    if (t.build) t.build(root);
    if (parent) root.transform().setParent(&parent->transform(), false);
    return &root;
}

void Scene::markDestroyed(GameObject& g) {
    // Stops a second visit, for example to a child destroyed before its parent, so an object
    // enters destroyedObjects_ once.
    if (g.destroyed_) return;
    g.destroyed_ = true;
    g.componentsChanged();
    destroyedObjects_.push_back(&g);
    registry_.invalidate(g.handle_);
    for (auto& c : g.components_) {
        if (c->destroyed_) continue;
        c->destroyed_ = true;
        // Flags and handles change before refreshLive, so whatever it triggers already finds the
        // component destroyed.
        markGone(*c);
        registry_.invalidate(c->handle_);
        c->refreshLive();
    }
    for (auto* ch : g.children_) markDestroyed(*ch);
}

void Scene::destroy(GameObject* g) {
    if (!g || g->isDestroyed()) return;
    anyDestroyed_ = true;
    touch();
    markDestroyed(*g);
}

void Scene::destroy(Component* c) {
    if (!c || c->isDestroyed()) return;
    anyDestroyed_ = true;
    touch();
    c->destroyed_ = true;
    markGone(*c);
    c->gameObject().componentsChanged();
    registry_.invalidate(c->handle_);
    c->refreshLive();
    // Queued singly because its object lives on; components that go with their object are freed
    // along with it.
    destroyedComponents_.push_back(c);
}

void Scene::markGone(Component& c) {
    if (c.behaviourSlot_ < hookBits_.size()) hookBits_[c.behaviourSlot_] |= kGoneBit;
    if (c.tickSlot_ < tickBits_.size()) tickBits_[c.tickSlot_] |= kGoneBit;
}

namespace {
/// Drops the entries whose bits say gone, keeping the others' order and telling each that moved
/// its new place; only those after the first to go are visited.
template <class T>
void compact(std::vector<T*>& items, std::vector<uint8_t>& bits, uint32_t Component::*slot) {
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (bits[i] & Scene::kGoneBit) continue;
        if (kept != i) {
            items[kept] = items[i];
            bits[kept] = bits[i];
            items[kept]->*slot = static_cast<uint32_t>(kept);
        }
        ++kept;
    }
    items.resize(kept);
    bits.resize(kept);
}
}  // namespace

void Scene::flushDestroyed() {
    if (!anyDestroyed_) return;
    anyDestroyed_ = false;
    // The lists are compacted while the destroyed objects still exist, since the unstarted_ pass
    // reads them.
    compact(behaviours_, hookBits_, &Component::behaviourSlot_);
    std::erase_if(unstarted_, [](Behaviour* b) { return b->isDestroyed(); });
    compact(ticking_, tickBits_, &Component::tickSlot_);
    // Only what was destroyed is visited: a thousand live objects cost nothing here.
    for (Component* c : destroyedComponents_) {
        GameObject& owner = c->gameObject();
        // An owner that is going too frees this component itself.
        if (!owner.destroyed_) std::erase_if(owner.components_, [c](auto& p) { return p.get() == c; });
    }
    destroyedComponents_.clear();
    std::vector<uint64_t> gone;
    gone.reserve(destroyedObjects_.size());
    for (GameObject* g : destroyedObjects_) {
        // Parents are still allocated here, so their flag can be read; a dying parent's child list
        // needs no repair.
        if (g->parent_ && !g->parent_->destroyed_) std::erase(g->parent_->children_, g);
        gone.push_back(g->serial_);
    }
    destroyedObjects_.clear();
    if (gone.empty()) return;
    // One pass from the first object to go, keeping the others in creation order.
    std::sort(gone.begin(), gone.end());
    // With serials 0 to 4 and 1 and 3 gone, out starts at 1; 2 moves to place 1, 4 to place 2, and
    // the resize leaves 0, 2, 4.
    size_t out = static_cast<size_t>(std::lower_bound(serials_.begin(), serials_.end(), gone.front()) - serials_.begin());
    auto next = gone.begin();
    for (size_t in = out; in < objects_.size(); ++in) {
        if (next != gone.end() && serials_[in] == *next) {
            ++next;
            objects_[in].reset();
            continue;
        }
        if (out != in) {
            objects_[out] = std::move(objects_[in]);
            serials_[out] = serials_[in];
        }
        ++out;
    }
    objects_.resize(out);
    serials_.resize(out);
}

std::vector<GameObject*> Scene::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    // Destroyed objects stay in objects_ until the flush, so searches must skip them by flag.
    for (auto& g : objects_)
        if (!g->destroyed_ && g->tag_ == tag && g->activeInHierarchy()) out.push_back(g.get());
    return out;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (auto& g : objects_)
        if (!g->destroyed_ && g->tag_ == tag && g->activeInHierarchy()) return g.get();
    return nullptr;
}

GameObject* Scene::find(std::string_view pathOrName) const {
    size_t slash = pathOrName.find('/');
    if (slash == std::string_view::npos) {
        for (auto& g : objects_)
            if (!g->destroyed_ && g->name_ == pathOrName && g->activeInHierarchy()) return g.get();
        return nullptr;
    }
    std::string_view rootName = pathOrName.substr(0, slash);
    // Roots may share a name; one lacking the rest of the path does not end the search.
    for (auto& g : objects_)
        if (!g->destroyed_ && !g->parent_ && g->name_ == rootName)
            if (GameObject* hit = g->find(pathOrName.substr(slash + 1))) return hit;
    return nullptr;
}

GameObject* Scene::findPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& g : objects_)
        if (!g->destroyed_ && !g->parent_ && g->name_ == rootName) {
            // Must precede the substr below: npos + 1 wraps to 0, and the whole path would be
            // sought under the root.
            if (slash == std::string_view::npos) return g.get();
            if (GameObject* hit = g->find(path.substr(slash + 1))) return hit;
        }
    return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (auto& g : objects_)
        if (!g->destroyed_ && !g->parent_) out.push_back(g.get());
    return out;
}

std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> out;
    for (auto& g : objects_)
        if (!g->destroyed_) out.push_back(g.get());
    return out;
}

}  // namespace bk
