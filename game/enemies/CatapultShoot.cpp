/*
 * Flies a shot to a fixed point and settles its damage there. The thrower passes the point, and
 * for a wall shot the section, through target; start looks up the tower, and update moves the shot
 * until arrive ends it. Damage goes by what was aimed at, not by what the shot touches on the way.
 */
#include "game/enemies/CatapultShoot.h"

#include "game/audio/SoundPlayer.h"
#include "game/castle/CastleHealth.h"
#include "game/castle/WallHealth.h"
#include "game/enemies/EnemyRules.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace bk {

void CatapultShoot::target(Vector3 point) { t = point; }

void CatapultShoot::target(Vector3 point, Ref<GameObject> w) {
    t = point;
    wall = w;
}

void CatapultShoot::start() { tower = scene().findWithTag("Tower"); }

void CatapultShoot::update() {
    Transform& tr = transform();
    // Aiming anew every frame turns a shot back if a long frame carries it past the point.
    tr.lookAt(t);
    // By game time, so shots hang still while paused and slow down with the game-over fade.
    tr.setPosition(tr.position() + tr.forward() * (kShotSpeed * time().deltaTime()));
    if (Vector3::distance(tr.position(), t) < kShotArrival) arrive();
}

void CatapultShoot::arrive() {
    float height = 0;
    if (wall) {
        // A fireball does no extra harm to a wall: its flag is passed as false.
        if (auto* h = wall->getComponent<WallHealth>()) h->Damage(shotDamage(true, false));
    } else {
        if (tower)
            if (auto* h = tower->getComponent<CastleHealth>()) h->Damage(shotDamage(false, fireBall));
        // Raises the impact effect by 10 units for a shot at the tower.
        height = 10;
    }
    Transform& tr = transform();
    if (debries.valid()) scene().instantiate(debries, tr.position() + Vector3{0, height, 0}, tr.rotation());
    if (SoundPlayer.valid())
        if (GameObject* s = scene().instantiate(SoundPlayer))
            if (auto* sp = s->getComponent<bk::SoundPlayer>()) {
                sp->SetFollowee(&gameObject());
                sp->SetAudioClip(hitSound);
            }
    scene().destroy(&gameObject());
}

void CatapultShoot::inspect(Inspector& in) {
    in.field("fireBall", fireBall);
    in.field("t", t);
    in.field("wall", wall);
    in.field("tower", tower);
    in.field("debries", debries);
    in.field("SoundPlayer", SoundPlayer);
    in.computed("hitSound", [this] { return hitSound ? hitSound->name : std::string(); });
}

}  // namespace bk
