#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

/// A quit button's handler: asks the platform to close the application.
class quitButton final : public Behaviour {
    BK_COMPONENT(quitButton)
public:
    /// Closes the application after this frame.
    void Quit();

    void inspect(Inspector& in) override;
};

}  // namespace bk
