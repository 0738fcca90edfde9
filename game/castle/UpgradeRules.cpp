/*
 * Works out purchase prices from the current levels with arithmetic that stops at the int limits,
 * so a huge level cannot wrap round to a negative price.
 */
#include "game/castle/UpgradeRules.h"
#include "platform/core/Saturating.h"

namespace bk {

// Level 4 costs 2 × 4 + 3 = 11.
int levelPrice(int level) { return addSat(mulSat(2, level), 3); }
int wallUpgradePrice(int level) { return mulSat(20, level); }

int purchasePrice(Purchase p, int strength, int fireRate, int wallUpgrade) {
    switch (p) {
        case Purchase::Strength: return levelPrice(strength);
        case Purchase::FireRate: return levelPrice(fireRate);
        case Purchase::UpgradeWall: return wallUpgradePrice(wallUpgrade);
        case Purchase::RepairWalls: return kRepairWallsPrice;
        case Purchase::RepairTower: return kRepairTowerPrice;
        case Purchase::FireArrow: return kFireArrowPrice;
        case Purchase::OilArrow: return kOilArrowPrice;
    }
    // Reached only with a value that is none of the purchases listed above.
    return 0;
}

}  // namespace bk
