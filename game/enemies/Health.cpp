/*
 * Takes hit points from an enemy through arrow hits, triggers and the public damage call, and runs
 * its death when they are used up. The death sits in NoHealth, whose noHealth flag lets it run
 * once although later hits may call it again. NoHealth hands the body to physics and lets it drop
 * through the terrain; update then watches its height, makes the dust at 0 and removes it at −100.
 * start must run first, since the kind it stores decides damage, collider and death handling.
 */
#include "game/enemies/Health.h"

#include <cmath>

#include "game/bow/ArrowKind.h"
#include "game/bow/Stick.h"
#include "game/enemies/EnemyRules.h"
#include "game/enemies/Fire.h"
#include "game/enemies/Navigate.h"
#include "game/enemies/shield.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

namespace {
// A spill burns when its first child, its fire, is active.
bool burningOil(const GameObject& g) {
    const GameObject* fire = g.child(0);
    return g.compareTag("Oil") && fire && fire->activeSelf();
}
}  // namespace

void Health::start() {
    // The exact object name decides the kind, so renaming an enemy changes its hit points and
    // which collider is used.
    EnemyKind k = enemyKind(gameObject().name());
    kind = static_cast<int>(k);
    health = kindHealth(k, health);
}

Collider* Health::ownCollider() const {
    auto k = static_cast<EnemyKind>(kind);
    if (k == EnemyKind::Catapult || k == EnemyKind::Dragon) return gameObject().getComponent<MeshCollider>();
    return gameObject().getComponent<CapsuleCollider>();
}

void Health::setOutline(bool red) {
    if (auto* r = gameObject().getComponent<MeshRenderer>())
        for (Material& m : r->materials) m.setColor("_OutlineColor", red ? Color{1, 0, 0, 1} : Color{0, 0, 0, 1});
}

void Health::update() {
    float y = transform().position().y;
    if (y <= -100) {
        // A shield knight goes with its whole instance, shield included.
        if (static_cast<EnemyKind>(kind) == EnemyKind::ShieldKnight && gameObject().parent())
            scene().destroy(gameObject().parent());
        scene().destroy(&gameObject());
        return;
    }
    // Only a dead body sinking raises this dust: a catapult or a dragon whose first update runs
    // before its Navigate has lifted it from the spawn point's ground stands at 0 too.
    if (y <= 0 && !dustEffect && noHealth) {
        dustEffect = true;
        if (dustSinkEffect.valid()) scene().instantiate(dustSinkEffect, &gameObject());
    }
    if (health > 0 && injury) injuredTimer -= time().deltaTime();
    // Needs health above 0, so the red outline set at death is not turned black again.
    if (health > 0 && injuredTimer <= 0) {
        setOutline(false);
        injury = false;
        injuredTimer = 0.15f;
    }
    if (health <= 0)
        for (auto& c : colliders)
            if (c) c->setEnabled(false);
}

void Health::onCollisionEnter(const Collision& c) {
    if (gameObject().getComponent<shield>() || !c.gameObject) return;   // the shield takes no wounds
    GameObject& other = *c.gameObject;
    if (other.compareTag("Arrow") && health > 0) {
        // The outline turns black 0.15 s after the first hit of a series: the timer is not restarted.
        setOutline(true);
        injury = true;
        // An arrow without a Stick counts as uncharged.
        float charge = 1;
        if (auto* s = other.getComponent<Stick>()) charge = s->GetCharge();
        auto k = static_cast<EnemyKind>(kind);
        bool fireArrow = isFireArrow(other);
        health -= arrowDamage(k, charge, fireArrow);
        if (fireArrow && fireArrowIgnites(k))
            if (auto* f = gameObject().getComponent<Fire>()) f->setEnabled(true);
        // Skips an enemy this arrow has killed, whose Navigate NoHealth is about to destroy. A
        // charge of exactly 1 does not push.
        if (charge > 1 && health > 0)
            if (auto* n = gameObject().getComponent<Navigate>()) n->KnockBack(charge);
    }
    // Reached by collisions of other kinds too, not just arrows; on a body already dead NoHealth
    // returns at once.
    if (health <= 0) NoHealth();
    // A dead body stops pushing the living.
    if (health < 0 && other.compareTag("Enemy") && c.collider && services().physics)
        if (Collider* own = ownCollider()) physics().ignoreCollision(*c.collider, *own);
}

void Health::onTriggerEnter(Collider& other) {
    // Burning oil sets just the catapult alight; its Fire then goes on draining it after it has
    // left the spill.
    if (static_cast<EnemyKind>(kind) == EnemyKind::Catapult && burningOil(other.gameObject()))
        if (auto* f = gameObject().getComponent<Fire>()) f->setEnabled(true);
    damage(15 * time().deltaTime());
}

void Health::onTriggerStay(Collider& other) {
    // Scaled by time: a step of 0.02 s costs 5 × 0.02 = 0.1 hit points.
    if (burningOil(other.gameObject())) damage(5 * time().deltaTime());
}

void Health::damage(float d) {
    health -= d;
    if (health <= 0) NoHealth();
}

void Health::NoHealth() {
    if (noHealth) return;
    GameObject& me = gameObject();
    Random& rnd = random();
    // The list is tested before a sound is picked, as an empty one has no valid index.
    if (auto* src = me.getComponent<AudioSource>(); src && !deathSounds.empty()) {
        src->pitch = rnd.range(0.9f, 1.1f);
        src->playOneShot(deathSounds[static_cast<size_t>(rnd.range(0, static_cast<int>(deathSounds.size())))]);
    }
    for (auto& e : deathEffects)
        if (e) e->setActive(true);
    auto k = static_cast<EnemyKind>(kind);
    Rigidbody* rb = me.getComponent<Rigidbody>();
    if (k == EnemyKind::Catapult || k == EnemyKind::Dragon) {
        // These two lose their mesh collider here, whether or not the colliders list names it.
        if (auto* mc = me.getComponent<MeshCollider>()) mc->setEnabled(false);
        if (rb) rb->isKinematic = false;
    }
    noHealth = true;
    // Removes just the component; the object stays so that the body can fall.
    if (auto* n = me.getComponent<Navigate>()) scene().destroy(n);
    if (rb) {
        // VelocityChange ignores mass, so the mass of 10 set further down does not weaken the hop.
        rb->addForce({0, 15, 0}, ForceMode::VelocityChange);
        float a = rnd.range(-0.25f, 0.0f), b = rnd.range(-0.5f, 0.5f), c = rnd.range(-0.2f, 0.2f);
        rb->addTorque({a, b, c}, ForceMode::VelocityChange);
        rb->useGravity = true;
        rb->isKinematic = false;
    }
    if (auto* an = me.getComponent<Animator>()) {
        an->setEnabled(false);
        if (horse)
            if (auto* h = horse->getComponent<Animator>()) h->setEnabled(false);
    }
    setOutline(true);
    // Ignoring just the pair of body and terrain lets the body sink to the heights update waits
    // for, while its collisions with other objects stay as they are.
    terrain = scene().findWithTag("Terrain");
    if (rb) rb->mass = 10;
    // The body falls through the ground.
    if (terrain && services().physics)
        if (auto* ground = terrain->getComponent<MeshCollider>())
            if (Collider* own = ownCollider()) physics().ignoreCollision(*own, *ground);
}

void Health::inspect(Inspector& in) {
    in.field("health", health);
    in.field("injuredTimer", injuredTimer);
    in.field("injury", injury);
    in.field("noHealth", noHealth);
    in.field("terrain", terrain);
    in.field("horse", horse);
    in.field("dustEffect", dustEffect);
    in.field("dustSinkEffect", dustSinkEffect);
    in.op("damage", &Health::damage, this);
}

}  // namespace bk
