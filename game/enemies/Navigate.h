#pragma once
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Quaternion.h"
#include "platform/core/SameBits.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class GameObject;
class Collider;
class Rigidbody;
class MeshRenderer;
class Animator;
class Camera;
class ParticleSystem;
class WallHealth;

/// Walks an enemy to a point on its wall section (or to the tower once the section has fallen),
/// holds it at its kind's height, grows it in over its first second, slows it in oil, throws it
/// back on a charged hit and lets it attack in range: melee damage per second, or shots for the
/// catapult and the dragon. A dead enemy loses its Navigate.
class Navigate final : public Behaviour {
    BK_COMPONENT(Navigate)
public:
    Template Ammo;                        ///< shot thrown by catapults and dragons (set in the template)
    float knockBack = 0;                  ///< remaining knock-back; while above 0 the enemy backs off
    Ref<GameObject> CatapultArm;          ///< the catapult's throwing arm (set in the template)
    Ref<GameObject> shield;               ///< the shield knight's shield object (set in the template)
    std::vector<Ref<GameObject>> Dust;    ///< dust effects with a particle system, emitting while walking
    Ref<GameObject> Horse;                ///< the horse rider's horse model; its animator mirrors "attack"
    ClipPtr CatapultAttack;               ///< the catapult's throw sound (set in the template)

    /// The spawn point hands over the wall section to attack, before the start hook runs.
    void GetWall(Ref<GameObject> w);
    /// A charged hit with this charge (above 1, at most 1.5) throws the enemy back by force − 1.
    void KnockBack(float force);

    void inspect(Inspector& in) override;

private:
    void start() override;
    void update() override;
    /// A dead (its Navigate destroyed) or disabled enemy walks no more: its dust stops.
    void onDisable() override;
    void onCollisionEnter(const Collision& c) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    /// Sets "attack" on the enemy's animator and, for a rider, on the horse's.
    void setAttack(bool a);
    /// Sets the emission rate of every dust effect.
    void setDust(float rate);
    /// Tower range: attacks and returns this frame's move speed (0).
    float towerAttack(float dt);
    /// Wall range: attacks and returns this frame's move speed (0).
    float wallAttack(float dt);
    /// Throws `Ammo` from this point at `target` (and at `wall` when atWall).
    void throwShot(Vector3 from, bool atWall);
    /// The enemy's own collider: the mesh collider of a catapult or dragon, otherwise the capsule.
    Collider* ownCollider() const;
    /// The first object tagged "Tower", looked up again once the remembered one is gone.
    GameObject* findTower();
    /// The main camera's object, looked up again once the remembered one stops being it.
    GameObject* findCamera();
    /// The wall section's health, or null.
    WallHealth* findWallHealth();

    // An enemy standing at its wall asks the same turns every frame.
    Last<Vector3, Quaternion> facing_;    ///< the look rotation towards the target
    Last<Quaternion, float> heading_;     ///< the heading read back from the rotation
    Last<float, Quaternion> upright_;     ///< the upright rotation made from it

    Ref<GameObject> wall;
    Vector3 target{};             ///< world point walked to; the origin means the tower
    float speed = 3;
    float speedInitial = 3;
    float damage = 1;             ///< melee damage per second
    float attackDistance = 0;
    float shootTimer = 3;         ///< seconds until a catapult or dragon may shoot again
    float sizeTimer = 0;          ///< growth progress over the first second
    float targetScaleY = 1, targetScaleX = 1;

    int kind = 0;                 ///< the kind told by the object's name at start (EnemyKind)
    Ref<GameObject> tower;        ///< cache of the first object tagged "Tower"
    Ref<Camera> camera;           ///< cache of the main camera
    Ref<Animator> horseAnimator;  ///< cache of the horse model's animator
    Ref<WallHealth> wallHealth;   ///< cache of the wall section's health
    Ref<Rigidbody> body;          ///< the enemy's own parts, found at start
    Ref<MeshRenderer> renderer;
    Ref<Animator> animator;
    std::vector<Ref<ParticleSystem>> dustSystems;
};

}  // namespace bk
