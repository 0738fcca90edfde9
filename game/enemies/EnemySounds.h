#pragma once
#include "platform/audio/Audio.h"
#include "platform/scene/Behaviour.h"

namespace bk {

/// The enemy's attack and footstep sounds, played when its animations call Attack and Move.
class EnemySounds final : public Behaviour {
    BK_COMPONENT(EnemySounds)
public:
    ClipPtr attackSound;        ///< played by Attack (set in the template)
    ClipPtr moveSound;          ///< played by Move (set in the template)
    Ref<AudioSource> source;    ///< plays both (set in the template)

    /// Plays the attack sound once at a pitch from 0.8 to 1.2 (an attack animation's event).
    void Attack();
    /// Plays the walking sound once at a pitch from 0.8 to 1.2 (a walk animation's event).
    void Move();

    void inspect(Inspector& in) override;

private:
    void play(const ClipPtr& clip);
};

}  // namespace bk
