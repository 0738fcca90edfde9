/*
 * Answers an arrow's collision with a spark burst and a one-shot sound object at the same point; a
 * missing template drops only its own effect.
 */
#include "game/enemies/HitSpark.h"

#include "game/audio/SoundPlayer.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"

namespace bk {

void HitSpark::onCollisionEnter(const Collision& c) {
    if (!c.gameObject || !c.gameObject->compareTag("Arrow")) return;
    // A collision without contacts has no point to read, so the arrow's position is used.
    const Vector3 at = c.contacts.empty() ? c.gameObject->transform().position() : c.contacts.front().point;
    if (spark.valid()) scene().instantiate(spark, at, Quaternion::identity());
    if (!SoundPlayer.valid()) return;
    if (GameObject* s = scene().instantiate(SoundPlayer, at, Quaternion::identity()))
        if (auto* sp = s->getComponent<bk::SoundPlayer>()) sp->SetAudioClip(hitSound);
}

void HitSpark::inspect(Inspector& in) {
    in.field("spark", spark);
    in.field("SoundPlayer", SoundPlayer);
}

}  // namespace bk
