/*
 * Rewrites a price label in each update, so it follows the current upgrade levels.
 */
#include "game/castle/UpgradeText.h"

#include <string>

#include "game/castle/UpgradeRules.h"
#include "game/castle/Upgrades.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void UpgradeText::update() {
    if (!cam) return;
    Upgrades* u = cam->getComponent<Upgrades>();
    Text* text = gameObject().getComponent<Text>();
    if (!u || !text) return;
    const std::string& name = gameObject().name();
    // The object's name selects the price, so renaming it in the scene stops its updates. At
    // strength level 2 the label reads "Range: $7"; other names keep their text.
    if (name == "Strength") text->text = "Range: $" + std::to_string(levelPrice(u->getStrengthStat()));
    else if (name == "FireRate") text->text = "FireRate: $" + std::to_string(levelPrice(u->getFireRateStat()));
    else if (name == "UpgradeWall") text->text = "UpgradeWall: $" + std::to_string(wallUpgradePrice(u->GetWallUpgrade()));
}

void UpgradeText::inspect(Inspector& in) { in.field("cam", cam); }

}  // namespace bk
