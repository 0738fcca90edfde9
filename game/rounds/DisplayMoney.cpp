/*
 * Reads the money from Upgrades afresh each frame, so a change needs no notification; if a part is
 * missing, the text stays as it was.
 */
#include "game/rounds/DisplayMoney.h"

#include <string>

#include "game/castle/Upgrades.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void DisplayMoney::update() {
    if (!cam) return;
    auto* u = cam->getComponent<Upgrades>();
    auto* text = gameObject().getComponent<Text>();
    if (u && text) text->text = "Gold: " + std::to_string(u->getMoney());
}

void DisplayMoney::inspect(Inspector& in) {
    in.field("cam", cam);
}

}  // namespace bk
