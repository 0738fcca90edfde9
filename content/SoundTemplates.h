#pragma once
#include "platform/scene/Template.h"

namespace bk {

/// "SoundPlayer": the one-shot sound object, an audio source (full volume, heard everywhere) with
/// SoundPlayer. Instantiate it, call SetFollowee and SetAudioClip, and forget it.
Template soundPlayerTemplate();

}  // namespace bk
