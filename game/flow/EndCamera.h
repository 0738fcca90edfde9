#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On the end camera after a lost game: normal time again, the special-arrow buttons hidden, a
/// slow circle round the castle, and the black screen of the fall faded out over one second. Left
/// before the fade is over (the wheel skipped and the main menu pressed at once, or a continue),
/// the screen is cleared at once: the next view never starts half dark.
class EndCamera final : public Behaviour {
    BK_COMPONENT(EndCamera)
public:
    Ref<GameObject> FadeToBlack;       ///< full-screen image; its alpha is the amount of black (scene)
    Ref<GameObject> firearrowButton;   ///< the play screen's fire-arrow button (scene)
    Ref<GameObject> oilarrowButton;    ///< the play screen's oil-arrow button (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;
    void onDisable() override;

    float fadeTimer = 1;   ///< seconds of fade left, also the image's alpha; lives across games
};

}  // namespace bk
