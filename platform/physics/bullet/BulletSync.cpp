// Components to Bullet: each step brings the Bullet bodies, colliders and shapes in line with the
// live components (the pass over them; shapes in BulletShapes.cpp, bodies in BulletBodies.cpp).
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/physics/bullet/BulletPose.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bk::bullet {

void BulletWorld::sync(Scene& scene) {
    if (!scanned_) {
        // Components that went live before this world was installed.
        scanned_ = true;
        std::vector<Collider*> cols;
        for (GameObject* g : scene.objects()) {
            if (!g->activeInHierarchy()) continue;
            for (auto& c : g->components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) touchBody(*rb);
                else if (auto* col = dynamic_cast<Collider*>(c.get())) cols.push_back(col);
            }
        }
        for (Collider* c : cols) touchCollider(*c);
    }
    // Components switched off unseen may be switched on unseen too (inside a build scope).
    if (!unseen_.empty())
        std::erase_if(unseen_, [&](Component* c) {
            if (!c->isActiveAndEnabled()) return false;
            if (auto* rb = dynamic_cast<Rigidbody*>(c)) touchBody(*rb);
            else touchCollider(*static_cast<Collider*>(c));
            return true;
        });
    // One pass over the colliders, then one over the bodies, each doing all its work for one
    // at a time (a thousand of them do not stay in the cache between passes). Whatever
    // stopped taking part without being told (switched off or destroyed inside a build scope;
    // objects switched off there are told when the scope closes) is dropped on the way.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        prefetchAhead(colliders_, i, [](const ColliderState& c) { return static_cast<const Component*>(c.collider); });
        ColliderState& cs = *colliders_[i];
        if (cs.dead) continue;
        if (switchedOff(*cs.collider)) {
            Collider& c = *cs.collider;
            dropCollider(c, false);
            if (!c.isDestroyed()) unseen_.push_back(&c);
            continue;
        }
        refreshCollider(cs);
        pushCollider(cs);
    }
    for (size_t i = 0; i < bodies_.size(); ++i) {
        prefetchAhead(bodies_, i, [](const BodyState& b) { return static_cast<const Component*>(b.rb); });
        if (i + 2 < bodies_.size() && bodies_[i + 2]->body) __builtin_prefetch(bodies_[i + 2]->body.get(), 1);
        BodyState& bs = *bodies_[i];
        if (bs.dead) continue;
        if (switchedOff(*bs.rb)) {
            Rigidbody& rb = *bs.rb;
            dropBody(rb, false);
            if (!rb.isDestroyed()) unseen_.push_back(&rb);
            continue;
        }
        if (bs.body && bs.rb->isKinematic != bs.kinematic) bs.dirty = true;
        // A moving body with one collider on itself uses its shape directly; one whose
        // collider sits off its origin needs the compound.
        if (!bs.dirty && bs.body && bs.direct && !bs.kinematic &&
            !isIdentity(childPose(*bs.children[0], poseOf(bs.rb->transform()))))
            bs.dirty = true;
        if (bs.dirty) rebuild(bs);
        else if (bs.reshape) reshape(bs);
        pushBody(bs);
    }
    if (anyDead_) {
        anyDead_ = false;
        std::erase_if(colliders_, [](const auto& c) { return c->dead; });
        std::erase_if(bodies_, [](const auto& b) { return b->dead; });
    }
    retiredShapes_.clear();
    retiredArrays_.clear();
    retiredObjects_.clear();
    retiredBodies_.clear();
    retiredCompounds_.clear();
}

/// Asks for the memory the pass will read a few items ahead (states, their components, the
/// components' objects, each a separate allocation) so it arrives while earlier ones are done.
template <class State, class ComponentOf>
void BulletWorld::prefetchAhead(const std::vector<std::unique_ptr<State>>& states, size_t i, ComponentOf componentOf) {
    // A dead state's component may be gone already: only live ones are followed.
    size_t n = states.size();
    if (i + 8 < n) __builtin_prefetch(states[i + 8].get());
    if (i + 4 < n && !states[i + 4]->dead) __builtin_prefetch(componentOf(*states[i + 4]));
    if (i + 2 < n && !states[i + 2]->dead) __builtin_prefetch(&componentOf(*states[i + 2])->gameObject());
}

void BulletWorld::touchBody(Rigidbody& rb) {
    auto* bs = rb.impl_ ? static_cast<BodyState*>(rb.impl_->state) : nullptr;
    if (bs) return;
    auto owned = std::make_unique<BodyState>();
    bs = owned.get();
    bs->rb = &rb;
    bs->id = nextId_++;
    bodies_.push_back(std::move(owned));
    if (!rb.impl_) rb.impl_ = std::make_unique<Rigidbody::Impl>();
    rb.impl_->world = this;
    rb.impl_->state = bs;
    linkedBodies_.insert(&rb);
}

void BulletWorld::touchCollider(Collider& c) {
    if (stateOf(c)) return;
    auto owned = std::make_unique<ColliderState>();
    ColliderState* cs = owned.get();
    cs->collider = &c;
    cs->id = nextId_++;
    if (dynamic_cast<CapsuleCollider*>(&c)) cs->kind = ShapeKind::Capsule;
    else if (dynamic_cast<BoxCollider*>(&c)) cs->kind = ShapeKind::Box;
    else if (dynamic_cast<MeshCollider*>(&c)) cs->kind = ShapeKind::Mesh;
    colliders_.push_back(std::move(owned));
    if (!c.impl_) c.impl_ = std::make_unique<Collider::Impl>();
    c.impl_->world = this;
    c.impl_->state = cs;
    linkedColliders_.insert(&c);
}

BodyState* BulletWorld::attachedBody(ColliderState& cs) {
    const GameObject* g = &cs.collider->gameObject();
    Rigidbody* rb = nullptr;
    bool remembered = false;
    if (cs.chainLength > 0) {
        const GameObject* at = g;
        size_t i = 0;
        for (; i < cs.chainLength && at == cs.chain[i] && at->componentsChangedAt() <= cs.chainAt; ++i) at = at->parent();
        if (i == cs.chainLength && (!cs.chainToRoot || !at)) {
            rb = cs.chainBody;
            remembered = true;
        }
    }
    if (!remembered) {
        rb = cs.collider->attachedRigidbody();
        const GameObject* stop = rb ? &rb->gameObject() : nullptr;
        size_t n = 0;
        const GameObject* at = g;
        uint64_t latest = 0;
        for (; at && n < ColliderState::kChain; at = at->parent()) {
            cs.chain[n++] = at;
            latest = std::max(latest, at->componentsChangedAt());
            if (at == stop) break;
        }
        bool complete = stop ? (n > 0 && cs.chain[n - 1] == stop) : (at == nullptr);
        cs.chainLength = complete ? n : 0;
        cs.chainToRoot = !stop;
        cs.chainBody = rb;
        cs.chainAt = latest;
    }
    BodyState* bs = rb && rb->impl_ ? static_cast<BodyState*>(rb->impl_->state) : nullptr;
    return bs && !bs->dead ? bs : nullptr;
}

}  // namespace bk::bullet
