/*
 * Drives an enemy from its spawn point to its attack. The start hook reads the kind from the
 * object's name, caches components, loads the kind's constants and picks a point along the wall.
 * Each update then decides between attacking and walking, lets knock-back override the move, turns
 * to the target, resets the height, steps forward and straightens up. The origin as target stands
 * for the tower, and update falls back to it once the wall section is gone. GetWall has to come
 * before start, because only start picks a wall point.
 */
#include "game/enemies/Navigate.h"

#include <string>

#include "game/castle/CastleHealth.h"
#include "game/castle/WallHealth.h"
#include "game/enemies/CatapultShoot.h"
#include "game/enemies/EnemyRules.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Components.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

namespace {
bool isSide(const GameObject* g, const char* a, const char* b) { return g && (g->name() == a || g->name() == b); }
// Made once: a thousand enemies set these every frame.
const std::string kOutline = "_Outline";
const std::string kAttack = "attack";
}  // namespace

void Navigate::GetWall(Ref<GameObject> w) { wall = w; }

// Replaces a running knock-back instead of adding to it. A force of 1.5 leaves 0.5, which update
// uses up at 0.5 a second, so it lasts one second. A force of 1 or less gives no push.
void Navigate::KnockBack(float force) { knockBack = force - 1; }

Collider* Navigate::ownCollider() const {
    // The kind is set in start, so the choice of collider holds only after that.
    auto k = static_cast<EnemyKind>(kind);
    if (k == EnemyKind::Catapult || k == EnemyKind::Dragon) return gameObject().getComponent<MeshCollider>();
    return gameObject().getComponent<CapsuleCollider>();
}

GameObject* Navigate::findTower() {
    // The first object tagged "Tower"; remembered while it stays an active tower, so a thousand
    // attackers do not search the scene every frame.
    GameObject* t = tower.get();
    // The tag and the active state are checked on every call, because the remembered object may
    // still exist and yet no longer count as the tower.
    if (!t || !t->compareTag("Tower") || !t->activeInHierarchy()) {
        t = scene().findWithTag("Tower");
        tower = t;
    }
    return t;
}

GameObject* Navigate::findCamera() {
    if (Camera* cam = camera.get()) {
        GameObject* c = &cam->gameObject();
        if (c->compareTag("MainCamera") && c->activeInHierarchy() && cam->enabled()) return c;
    }
    Camera* cam = Camera::main(scene());
    camera = cam;
    return cam ? &cam->gameObject() : nullptr;
}

WallHealth* Navigate::findWallHealth() {
    GameObject* w = wall.get();
    return w ? w->getComponent(wallHealth) : nullptr;
}

void Navigate::start() {
    GameObject& me = gameObject();
    EnemyKind k = enemyKind(me.name());
    kind = static_cast<int>(k);
    body = me.getComponent<Rigidbody>();
    renderer = me.getComponent<MeshRenderer>();
    animator = me.getComponent<Animator>();
    dustSystems.clear();
    // Null entries and objects without a particle system are left out here, so setDust walks only
    // over real effects.
    for (auto& d : Dust)
        if (d)
            if (auto* ps = d->getComponent<ParticleSystem>()) dustSystems.emplace_back(ps);

    // 1. The shield sits against the knight's body without pushing it.
    if (k == EnemyKind::ShieldKnight && shield && services().physics) {
        auto* own = me.getComponent<CapsuleCollider>();
        auto* sh = shield->getComponent<MeshCollider>();
        if (own && sh) physics().ignoreCollision(*own, *sh);
    }
    // 2. Full size as spawned; a mirrored enemy keeps its negative x.
    Vector3 s = transform().localScale();
    targetScaleY = s.y;
    targetScaleX = s.x;
    // 3. The kind's constants.
    if (k != EnemyKind::Other) {
        // Kind Other skips this and keeps the defaults of the fields: speed 3, damage 1 and attack
        // distance 0.
        KindStats st = kindStats(k);
        speed = st.speed;
        damage = st.damage;
        attackDistance = st.attackDistance;
        if (st.alwaysTower) target = Vector3{};
    }
    // 4. A point along the wall section facing the side the enemy came from.
    if (wall && wall->activeInHierarchy() && k != EnemyKind::Dragon) {
        auto pick = [&](const GameObject* side) {
            // The spread runs along x for SpawnU and SpawnD and along z for SpawnL and SpawnR.
            // With the wall at x = 10, an enemy from SpawnU gets an x between -39 and 59. Any
            // other parent name, or no parent, leaves target as it was.
            Vector3 w = wall->transform().position();
            if (isSide(side, "SpawnU", "SpawnD")) target = w + Vector3{random().range(-49.0f, 49.0f), 0, 0};
            else if (isSide(side, "SpawnL", "SpawnR")) target = w + Vector3{0, 0, random().range(-40.0f, 40.0f)};
        };
        GameObject* parent = me.parent();
        pick(parent);
        // The shield knight's parent is its whole instance; the spawn point is one further up.
        if (k == EnemyKind::ShieldKnight && parent) pick(parent->parent());
    }
    // 5.
    speedInitial = speed;
}

void Navigate::setAttack(bool a) {
    Animator* an = animator.get();
    if (!an) return;
    an->setBool(kAttack, a);
    if (static_cast<EnemyKind>(kind) != EnemyKind::Horse || !Horse) return;
    if (Animator* h = Horse->getComponent(horseAnimator)) h->setBool(kAttack, a);
}

void Navigate::setDust(float rate) {
    for (auto& ps : dustSystems)
        if (ps) ps->emissionRate = rate;
}

float Navigate::towerAttack(float dt) {
    setDust(0);
    // With no tower in the scene the enemy stands still, its dust off and its attack flag
    // unchanged.
    GameObject* t = findTower();
    if (!t) return 0;
    setAttack(true);
    auto k = static_cast<EnemyKind>(kind);
    bool shooter = k == EnemyKind::Catapult || k == EnemyKind::Dragon;
    if (!shooter) {
        // Scaled by the frame time, so damage counts per second: damage 5 in a frame of 0.02 s
        // takes 0.1.
        if (auto* h = t->getComponent<CastleHealth>()) h->Damage(damage * dt);
    } else if (shootTimer <= 0) {
        if (k == EnemyKind::Catapult) {
            if (CatapultArm) CatapultArm->transform().setLocalEulerAngles({45, 0, 0});
            throwShot(transform().position() + Vector3{0, 30, 0}, false);
            if (auto* src = gameObject().getComponent<AudioSource>()) src->playOneShot(CatapultAttack);
        } else {
            throwShot(transform().position(), false);
        }
        shootTimer = kShotReload;
    }
    return 0;
}

float Navigate::wallAttack(float dt) {
    setDust(0);
    setAttack(true);
    auto k = static_cast<EnemyKind>(kind);
    if (k != EnemyKind::Catapult) {
        // A section without WallHealth takes no damage, but the enemy still stops and plays its
        // attack.
        if (WallHealth* h = findWallHealth()) h->Damage(damage * dt);
    } else if (shootTimer <= 0) {
        if (CatapultArm) CatapultArm->transform().setLocalEulerAngles({45, 0, 0});
        shootTimer = kShotReload;
        throwShot(transform().position() + Vector3{0, 30, 0}, true);
        if (auto* src = gameObject().getComponent<AudioSource>()) src->playOneShot(CatapultAttack);
    }
    return 0;
}

void Navigate::throwShot(Vector3 from, bool atWall) {
    if (!Ammo.valid()) return;
    GameObject* shot = scene().instantiate(Ammo, from, Quaternion::identity());
    if (!shot) return;
    if (auto* cs = shot->getComponent<CatapultShoot>()) {
        if (atWall) cs->target(target, wall);
        else cs->target(target);
    }
}

void Navigate::update() {
    float dt = time().deltaTime();
    Transform& tr = transform();
    auto k = static_cast<EnemyKind>(kind);
    Rigidbody* rb = body.get();
    // Read once: nothing before step 9 moves the enemy (growing changes only its own scale).
    const Vector3 at = tr.position();

    // 1. Thinner outlines further from the camera.
    if (MeshRenderer* r = renderer.get()) {
        GameObject* cam = findCamera();
        if (cam) {
            float w = outlineWidth(Vector3::distance(at, cam->transform().position()));
            for (Material& m : r->materials) m.setFloat(kOutline, w);
        }
    }
    // 2.
    if (rb) {
        // Cleared at the start and again at the end of the frame: the enemy is moved by setting
        // its position, and speed left over from collisions would add to that.
        rb->setAngularVelocity({});
        rb->setVelocity({});
    }
    // 3. Grow in over the first second.
    if (sizeTimer < 1) {
        // Only x and y grow. Half way through, a targetScaleX of -2 gives -1, so a mirrored enemy
        // stays mirrored while it grows.
        tr.setLocalScale({targetScaleX * sizeTimer, targetScaleY * sizeTimer, tr.localScale().z});
        sizeTimer += dt;
    } else if (sizeTimer > 1) {
        sizeTimer = 1;
    }
    // 4. Reload, and the catapult's arm sinking with it.
    if (k == EnemyKind::Catapult || k == EnemyKind::Dragon) {
        // The reload also runs while walking, so a slow walker arrives ready to shoot. Stopping at
        // 0 keeps the shot ready until a target is in range.
        shootTimer -= dt;
        if (shootTimer <= 0) shootTimer = 0;
        if (k == EnemyKind::Catapult && CatapultArm)
            CatapultArm->transform().setLocalEulerAngles({catapultArmAngle(shootTimer), 0, 0});
    }
    // 5. A fallen wall section sends the enemy on to the tower.
    float move = speed;
    if (!wall || !wall->activeInHierarchy()) target = Vector3{};
    // 6. Attack in range, otherwise walk.
    float d = Vector3::distance(at, target);
    // The exact comparison works because the tower is stored as a plain zero vector, not as a
    // computed point.
    bool toTower = target == Vector3{};
    if (inTowerRange(d, attackDistance, toTower)) {
        move = towerAttack(dt);
    } else if (inWallRange(d, attackDistance)) {
        move = wallAttack(dt);
    } else {
        setDust(8);
        setAttack(false);
    }
    // 7. Knock-back replaces this frame's move, also while attacking.
    if (knockBack > 0) {
        // The move uses the value from before the decay. At 0.5 it is 0.5 * -2 * speed, a retreat
        // at full walking speed; at 0.25 it is half of that.
        float kb = knockBack;
        knockBack = kb - 0.5f * dt;
        if (rb) rb->setVelocity({});
        move = kb * (-2) * speed;
        if (knockBack <= 0) knockBack = 0;
    }
    // 8. Faces the target (as Transform::lookAt does, from the position read above).
    if (Vector3 toTarget = target - at; toTarget.sqrMagnitude() > 1e-12f)
        tr.setRotation(facing_(toTarget, [](Vector3 d) { return Quaternion::lookRotation(d, Vector3::up()); }));
    // 9. Held at the kind's height.
    Vector3 p = at;
    p.y = kindStats(k).height;
    // Written before step 10, which reads the position back and adds move * 9 * dt along forward:
    // speed 3 covers 27 units a second. Forward still points up or down towards the target here,
    // so the step may change the height until the next frame resets it.
    tr.setPosition(p);
    // 10.
    tr.setPosition(tr.position() + tr.forward() * (move / 10) * (dt * 90));
    // 11. Upright, except the dragon, which leans half way towards its aim.
    if (k == EnemyKind::Dragon) {
        Vector3 e = tr.eulerAngles();
        tr.setEulerAngles({e.x * 0.5f, e.y, e.z * 0.5f});
    } else {
        // Keeps only the heading and drops the tilt. This has to follow step 10, which moves along
        // the tilted direction.
        const float heading = heading_(tr.rotation(), [](Quaternion q) { return q.heading(); });
        tr.setRotation(upright_(heading, [](float h) { return Quaternion::euler(0, h, 0); }));
    }
    // 12.
    if (rb) rb->setVelocity({});
}

void Navigate::onDisable() { setDust(0); }

void Navigate::onCollisionEnter(const Collision& c) {
    if (!c.gameObject || !c.collider) return;
    // An enemy without Navigate counts as dead, so the living walk through bodies but still
    // collide with each other. Terrain can be ignored because update sets the height itself.
    bool deadEnemy = c.gameObject->compareTag("Enemy") && !c.gameObject->getComponent<Navigate>();
    if (c.gameObject->compareTag("Terrain") || deadEnemy)
        if (Collider* own = ownCollider()) physics().ignoreCollision(*c.collider, *own);
}

void Navigate::onTriggerEnter(Collider& other) {
    // Halved from speedInitial, not from the current speed, so repeated calls or a second patch do
    // not slow the enemy further: 3 becomes 1.5 and stays there.
    if (other.gameObject().compareTag("Oil")) speed = speedInitial * 0.5f;
}

void Navigate::onTriggerStay(Collider& other) {
    // Repeated while inside, so leaving one of two overlapping patches, which restores full speed,
    // is corrected by the patch still touched.
    if (other.gameObject().compareTag("Oil")) speed = speedInitial * 0.5f;
}

void Navigate::onTriggerExit(Collider& other) {
    if (other.gameObject().compareTag("Oil")) speed = speedInitial;
}

void Navigate::inspect(Inspector& in) {
    in.field("Ammo", Ammo);
    in.field("knockBack", knockBack);
    in.field("CatapultArm", CatapultArm);
    in.field("shield", shield);
    in.field("Horse", Horse);
    in.field("wall", wall);
    in.field("target", target);
    in.field("speed", speed);
    in.field("speedInitial", speedInitial);
    in.field("damage", damage);
    in.field("attackDistance", attackDistance);
    in.field("shootTimer", shootTimer);
    in.field("sizeTimer", sizeTimer);
    in.field("targetScaleY", targetScaleY);
    in.field("targetScaleX", targetScaleX);
    in.op("KnockBack", &Navigate::KnockBack, this);
}

}  // namespace bk
