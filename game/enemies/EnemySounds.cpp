/*
 * Plays the animation-driven sounds through one shared source, varying the pitch so that repeats
 * differ; without a source nothing is played.
 */
#include "game/enemies/EnemySounds.h"

#include "platform/core/Random.h"

namespace bk {

void EnemySounds::play(const ClipPtr& clip) {
    AudioSource* s = source.get();
    if (!s) return;
    // Pitch belongs to the source rather than the clip, so it is drawn anew before each sound.
    s->pitch = random().range(0.8f, 1.2f);
    s->playOneShot(clip);
}

void EnemySounds::Attack() { play(attackSound); }

void EnemySounds::Move() { play(moveSound); }

void EnemySounds::inspect(Inspector& in) {
    in.computed("attackSound", [this] { return attackSound ? attackSound->name : std::string(); });
    in.computed("moveSound", [this] { return moveSound ? moveSound->name : std::string(); });
    in.op("Attack", &EnemySounds::Attack, this);
    in.op("Move", &EnemySounds::Move, this);
}

}  // namespace bk
