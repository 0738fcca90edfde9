#pragma once
#include "platform/scene/Behaviour.h"

namespace bk {

class GameObject;

/// On a text that mirrors another text, every frame.
class CopyText final : public Behaviour {
    BK_COMPONENT(CopyText)
public:
    Ref<GameObject> CpyText;   ///< carries the text that is copied (scene)

    void inspect(Inspector& in) override;

private:
    void update() override;
};

}  // namespace bk
