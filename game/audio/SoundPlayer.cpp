/*
 * Starts a clip on its own audio source, then has update copy the followed object's position and
 * destroy this object when the source falls silent. If the followed object goes first, the sound
 * stays at its last position.
 */
#include "game/audio/SoundPlayer.h"

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bk {

void SoundPlayer::SetFollowee(Ref<GameObject> g) { obj = g; }

void SoundPlayer::SetAudioClip(ClipPtr c) {
    clip = std::move(c);
    if (auto* src = gameObject().getComponent<AudioSource>()) {
        src->pitch = random().range(0.8f, 1.2f);
        src->playOneShot(clip);
    }
    death = true;
}

void SoundPlayer::update() {
    if (obj) transform().setPosition(obj->transform().position());
    auto* src = gameObject().getComponent<AudioSource>();
    // Without the death flag, the object would be destroyed before its clip was set, as its source
    // is silent then too.
    if ((!src || !src->isPlaying()) && death) scene().destroy(&gameObject());
}

void SoundPlayer::inspect(Inspector& in) {
    in.field("obj", obj);
    in.field("death", death);
    in.computed("clip", [this] { return clip ? clip->name : std::string(); });
}

}  // namespace bk
