/*
 * Plays the click through the audio source on the same object, drawing a new pitch for each press;
 * without a source a press does nothing.
 */
#include "game/audio/ButonPressAudio.h"

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"

namespace bk {

void ButonPressAudio::WoodButtonPress() {
    auto* src = gameObject().getComponent<AudioSource>();
    if (!src) return;
    src->pitch = random().range(0.9f, 1.1f);
    src->playOneShot(buttonPressWood);
}

void ButonPressAudio::inspect(Inspector& in) {
    // Shows the clip's name, or an empty string when no clip is set.
    in.computed("buttonPressWood", [this] { return buttonPressWood ? buttonPressWood->name : std::string(); });
    in.op("WoodButtonPress", &ButonPressAudio::WoodButtonPress, this);
}

}  // namespace bk
