/*
 * Describes an object that plays one sound: an AudioSource that ignores the listener's position,
 * with SoundPlayer added once that source is in place.
 */
#include "content/SoundTemplates.h"

#include "game/audio/SoundPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameObject.h"

namespace bk {

Template soundPlayerTemplate() {
    return {"SoundPlayer", [](GameObject& root) {
                AudioSource& src = root.addComponent<AudioSource>();
                src.volume = 1;
                src.spatial = false;
                root.addComponent<SoundPlayer>();
            }};
}

}  // namespace bk
