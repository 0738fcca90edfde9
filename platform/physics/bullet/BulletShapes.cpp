// Components to Bullet: a collider's shape, made again only when what decides it changed.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/physics/bullet/BulletWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bk::bullet {

namespace {

/// Shapes smaller than this (an object scaled to nothing) silently take no part.
constexpr float kMinSize = 1e-4f;

// Sizes lose their sign here because a mirrored object has negative scale; a scale of -2 on a box
// of size 1 must still give a half extent of 1.
Vector3 absv(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

// Parks the shape instead of freeing it, since a body may still point at it until sync has run its
// body pass and empties the lists. A mesh array refers to cs.verts and cs.tris, which the next
// buildShape may refill, so a retired one may only be destroyed.
void BulletWorld::retireShape(ColliderState& cs) {
    if (cs.shape) retiredShapes_.push_back(std::move(cs.shape));
    if (cs.meshArray) retiredArrays_.push_back(std::move(cs.meshArray));
}

/// The live body the collider moves with, or null. The Rigidbody it belongs to is looked up
/// again only when the objects from the collider up to that body (or to the root) changed, or
/// one of them had a component added or destroyed.
void BulletWorld::refreshCollider(ColliderState& cs) {
    Collider& c = *cs.collider;
    BodyState* bs = attachedBody(cs);
    Signature sig = signature(cs, c, bs);
    // dropBody clears built, which forces a rebuild here even when the signature comes out the
    // same.
    if (cs.built && sig == cs.sig) return;

    if (cs.built && cs.body && sig.sameLayout(cs.sig)) {
        // Only the size changed (an enemy growing in): the body gets the new shape in place.
        retireShape(cs);
        cs.sig = sig;
        cs.usable = buildShape(cs, c, true);
        // On failure the collider leaves the body's children, which marks the body dirty, so it is
        // rebuilt without this shape. The signature is already stored, so nothing is retried until
        // it changes.
        if (cs.usable) cs.body->reshape = true;
        else leaveBody(cs);
        return;
    }

    if (cs.object) {
        world_.removeCollisionObject(cs.object.get());
        retiredObjects_.push_back(std::move(cs.object));
    }
    // Must come before the collider joins a body again below, or a rebuild on the same body would
    // list it twice among the children.
    leaveBody(cs);
    retireShape(cs);
    cs.built = true;
    cs.sig = sig;
    cs.trigger = c.isTrigger;
    // Set for triggers too, though they never become children: pairAllowed needs it to keep a
    // trigger from reporting its own body.
    cs.attached = bs;
    cs.usable = buildShape(cs, c, bs && !c.isTrigger);
    if (!cs.usable) return;
    if (bs && !c.isTrigger) {
        cs.body = bs;
        bs->children.push_back(&cs);
        // The body pass runs later in the same sync and rebuilds the body with this child before
        // the step.
        bs->dirty = true;
        return;
    }
    // Static colliders and all triggers, on a body or not, get a collision object of their own.
    cs.object = std::make_unique<btCollisionObject>();
    cs.object->setCollisionShape(cs.shape.get());
    cs.object->setUserPointer(&cs);
    // The index tells resolve and pairAllowed that the user pointer is a ColliderState and not a
    // BodyState.
    cs.object->setUserIndex(kKindCollider);
    cs.object->setFriction(0.5f);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    cs.object->setCollisionFlags(flags);
    cs.object->setActivationState(ISLAND_SLEEPING);   // moved only by pushCollider
    cs.object->setWorldTransform(poseOf(c.transform()) * cs.offset);
    world_.addCollisionObject(cs.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

// Gathers what buildShape and the choice of body depend on. A new input to either belongs here
// too, or changing it would not cause a rebuild. A mesh counts by its address, not its contents.
Signature BulletWorld::signature(const ColliderState& cs, Collider& c, const BodyState* bs) {
    Signature sig;
    Vector3 s = c.transform().lossyScale();
    sig.body = bs ? bs->id : 0;
    sig.trigger = c.isTrigger;
    sig.dims[0] = s.x;
    sig.dims[1] = s.y;
    sig.dims[2] = s.z;
    sig.dims[3] = c.center.x;
    sig.dims[4] = c.center.y;
    sig.dims[5] = c.center.z;
    switch (cs.kind) {
        case ShapeKind::Capsule: {
            auto& cap = static_cast<CapsuleCollider&>(c);
            sig.dims[6] = cap.radius;
            sig.dims[7] = cap.height;
            sig.dims[8] = static_cast<float>(cap.direction);
            break;
        }
        case ShapeKind::Box: {
            auto& box = static_cast<BoxCollider&>(c);
            sig.dims[6] = box.size.x;
            sig.dims[7] = box.size.y;
            sig.dims[8] = box.size.z;
            break;
        }
        case ShapeKind::Mesh: sig.mesh = static_cast<MeshCollider&>(c).mesh.get(); break;
        case ShapeKind::Other: break;
    }
    return sig;
}

// Expects the old shape to be retired already. Returning false leaves cs.shape empty: unusable
// settings warn, while a size scaled to almost nothing stays silent.
bool BulletWorld::buildShape(ColliderState& cs, Collider& c, bool onBody) {
    Vector3 scale = c.transform().lossyScale();
    Vector3 s = absv(scale);
    cs.offset = btTransform(btQuaternion::getIdentity(), toBt(Vector3::scale(scale, c.center)));
    if (cs.kind == ShapeKind::Capsule) {
        auto* cap = static_cast<CapsuleCollider*>(&c);
        // Written as negated comparisons so that NaN is refused as well. Height 0 is allowed and
        // ends up as a sphere.
        if (!(cap->radius > 0) || !(cap->height >= 0) || cap->direction < 0 || cap->direction > 2) {
            warn(&cs, c, "has radius " + floatText(cap->radius) + ", height " + floatText(cap->height) + " and direction " +
                             std::to_string(cap->direction) + ", which is not a usable capsule; it takes no part in physics");
            return false;
        }
        int d = cap->direction;
        float axis = d == 0 ? s.x : (d == 1 ? s.y : s.z);
        float across = d == 0 ? std::max(s.y, s.z) : (d == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
        float r = cap->radius * across, h = cap->height * axis;
        if (r < kMinSize) return false;
        // Bullet's capsule height leaves out the round caps. With radius 0.5, height 2, direction
        // 1 and scale (1, 2, 3), r is 0.5 * 3 = 1.5, h is 4 and the cylinder is 1.
        float cylinder = std::max(0.0f, h - 2 * r);
        if (d == 0) cs.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (d == 1) cs.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        else cs.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        cs.minExtent = r;
    } else if (cs.kind == ShapeKind::Box) {
        auto* box = static_cast<BoxCollider*>(&c);
        if (!(box->size.x > 0) || !(box->size.y > 0) || !(box->size.z > 0)) {
            warn(&cs, c, "has size (" + floatText(box->size.x) + ", " + floatText(box->size.y) + ", " + floatText(box->size.z) +
                             "), which is not a usable box; it takes no part in physics");
            return false;
        }
        Vector3 half = Vector3::scale(box->size, s) * 0.5f;
        float m = std::min({half.x, half.y, half.z});
        // One side that is too thin rules out the whole box, unlike a mesh, which may be flat.
        if (m < kMinSize) return false;
        cs.shape = std::make_unique<btBoxShape>(toBt(half));
        cs.minExtent = m;
    } else if (cs.kind == ShapeKind::Mesh) {
        auto* mc = static_cast<MeshCollider*>(&c);
        const Mesh* mesh = mc->mesh.get();
        if (!mesh || mesh->triangleCount() == 0) {
            warn(&cs, c, "has a mesh with no triangles; it takes no part in physics");
            return false;
        }
        // Checked up front because Bullet reads vertices through these indices without testing
        // their range.
        for (uint32_t i : mesh->indices)
            if (i >= mesh->positions.size()) {
                warn(&cs, c, "has a mesh whose triangles name vertex " + std::to_string(i) + " of " +
                                 std::to_string(mesh->positions.size()) + "; it takes no part in physics");
                return false;
            }
        Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        cs.verts.clear();
        cs.verts.reserve(3 * mesh->positions.size());
        for (Vector3 p : mesh->positions) {
            // Uses the signed scale, so a mirrored object gets mirrored vertices.
            Vector3 q = Vector3::scale(p, scale);
            cs.verts.insert(cs.verts.end(), {q.x, q.y, q.z});
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
        }
        Vector3 ext = (hi - lo) * 0.5f;
        // Tests the largest extent, so flat ground passes: 10 by 10 units gives (5, 0, 5), and
        // minExtent then takes the floor of 0.01 instead of 0.
        if (std::max({ext.x, ext.y, ext.z}) < kMinSize) return false;
        cs.minExtent = std::max(0.01f, std::min({ext.x, ext.y, ext.z}));
        // Solid meshes on a body become their convex hull, since Bullet's triangle mesh shape is
        // meant for objects that do not move and sweepFastBodies can only sweep convex shapes.
        if (onBody) {
            auto hull = std::make_unique<btConvexHullShape>();
            for (size_t i = 0; i + 2 < cs.verts.size(); i += 3)
                hull->addPoint(btVector3(cs.verts[i], cs.verts[i + 1], cs.verts[i + 2]), false);
            // Done once here because addPoint was told not to recompute the bounds for each point.
            hull->recalcLocalAabb();
            cs.shape = std::move(hull);
        } else {
            cs.tris.assign(mesh->indices.begin(), mesh->indices.end());
            // Bullet keeps these pointers and copies nothing, so cs.tris and cs.verts must stay
            // unchanged while the shape is in use. The shape in turn points at the array, which
            // has to outlive it.
            cs.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(mesh->triangleCount()), cs.tris.data(), static_cast<int>(3 * sizeof(int)),
                static_cast<int>(mesh->positions.size()), cs.verts.data(), static_cast<int>(3 * sizeof(btScalar)));
            cs.shape = std::make_unique<btBvhTriangleMeshShape>(cs.meshArray.get(), true);
        }
    } else {
        return false;
    }
    // Lets childPairAllowed get from a compound's child shape back to its collider.
    cs.shape->setUserPointer(&cs);
    return true;
}

/// The collider's pose in its body object's space.

}  // namespace bk::bullet
