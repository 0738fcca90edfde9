/*
 * Copies the oil-arrow count from the Shoot component on MainCamera into the label every update;
 * the text stays as it was when either component is missing.
 */
#include "game/bow/OilArrowAmmo.h"

#include <string>

#include "game/bow/Shoot.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void OilArrowAmmo::update() {
    Shoot* shoot = MainCamera ? MainCamera->getComponent<Shoot>() : nullptr;
    Text* text = gameObject().getComponent<Text>();
    if (shoot && text) text->text = std::to_string(shoot->GetOilArrow());
}

void OilArrowAmmo::inspect(Inspector& in) { in.field("MainCamera", MainCamera); }

}  // namespace bk
