#pragma once
#include "platform/audio/Audio.h"
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the one-shot sound template: plays one clip at a random pitch, follows an object while it
/// exists and removes itself once the clip has ended.
class SoundPlayer final : public Behaviour {
    BK_COMPONENT(SoundPlayer)
public:
    /// The sound follows this object's position for as long as it exists.
    void SetFollowee(Ref<GameObject> g);
    /// Plays c once at a pitch from 0.8 to 1.2; the object goes when it has ended.
    void SetAudioClip(ClipPtr c);

    void inspect(Inspector& in) override;

private:
    void update() override;

    Ref<GameObject> obj;   ///< followed object
    ClipPtr clip;          ///< the clip being played
    bool death = false;    ///< the clip has been started; remove when the source is silent
};

}  // namespace bk
