/*
 * Spends and earns the money of the current game and turns purchases into higher bow levels,
 * standing walls, a repaired tower or extra arrows. An effect is carried out only when the money
 * covers the price, and the price is taken by pay. Prices and bow values are computed from the
 * stored levels whenever they are asked for, so a raised level shows in the next query with
 * nothing to refresh. Repairs are handed to WallHealth and CastleHealth, arrows to Shoot.
 */
#include "game/castle/Upgrades.h"

#include <string>

#include "game/bow/Shoot.h"
#include "game/castle/BowRules.h"
#include "game/castle/CastleHealth.h"
#include "game/castle/WallHealth.h"
#include "game/scenery/UITextEffect.h"
#include "platform/core/Saturating.h"
#include "platform/scene/GameObject.h"

namespace bk {

bool Upgrades::pay(int price) {
    if (money < price) return false;
    // Money equal to the price passes the check above and leaves 0.
    money = subSat(money, price);
    showFloatingText(UITextEffect, moneyObj.get(), "-" + std::to_string(price), kCostColor);
    return true;
}

void Upgrades::upgradeStrength() {
    // The price is worked out from the level before the raise: at level 1 it is 2 × 1 + 3 = 5, the
    // next time 7.
    if (pay(priceOf(Purchase::Strength))) Strength = addSat(Strength, 1);
}

void Upgrades::upgradeFireRate() {
    if (pay(priceOf(Purchase::FireRate))) FireRate = addSat(FireRate, 1);
}

void Upgrades::upgradeWall() {
    if (!pay(priceOf(Purchase::UpgradeWall))) return;
    wallUpgrade = addSat(wallUpgrade, 1);
    for (auto& w : walls) {
        if (!w) continue;
        // A collapsed section has switched its own object off, so it must be active again before
        // it can stand and update.
        w->setActive(true);
        if (auto* wh = w->getComponent<WallHealth>()) {
            // reset comes first: it clears the rubble and refills the section at its old level.
            // UpgradeWall then sets the new level's health up to model 4, and past that keeps the
            // value reset gave.
            wh->reset();
            wh->UpgradeWall();
        }
    }
}

void Upgrades::repairWalls() {
    if (!pay(kRepairWallsPrice)) return;
    for (auto& w : walls) {
        if (!w) continue;
        w->setActive(true);
        if (auto* wh = w->getComponent<WallHealth>()) wh->reset();
    }
}

void Upgrades::repairTower() {
    if (!pay(kRepairTowerPrice)) return;
    if (tower)
        if (auto* ch = tower->getComponent<CastleHealth>()) ch->reset();
}

void Upgrades::BuyFireArrow() {
    // Tested here as well as in pay, because the button comes on before paying and must not appear
    // on a refused purchase.
    if (money < kFireArrowPrice) return;
    if (firearrowButton) firearrowButton->setActive(true);   // before the money is taken
    pay(kFireArrowPrice);
    // Upgrades sits on the main camera object, beside Shoot.
    if (Shoot* s = gameObject().getComponent<Shoot>()) s->AddFireArrow();
}

void Upgrades::BuyOilArrow() {
    if (money < kOilArrowPrice) return;
    if (oilarrowButton) oilarrowButton->setActive(true);   // before the money is taken
    pay(kOilArrowPrice);
    // Upgrades sits on the main camera object, beside Shoot.
    if (Shoot* s = gameObject().getComponent<Shoot>()) s->AddOilArrow();
}

void Upgrades::increaseMoney(int m) {
    // Saturates at the largest int instead of wrapping to a negative amount.
    money = addSat(money, m);
    showFloatingText(UITextEffect, moneyObj.get(), "+" + std::to_string(m), kGainColor);
}

void Upgrades::reset() {
    // Resets the numbers kept here; the sections' own levels go back through
    // WallHealth::gameReset.
    Strength = 1;
    FireRate = 1;
    money = 0;
    wallUpgrade = 1;
}

int Upgrades::getMoney() { return money; }
int Upgrades::GetWallUpgrade() { return wallUpgrade; }
int Upgrades::priceOf(Purchase p) const { return purchasePrice(p, Strength, FireRate, wallUpgrade); }

float Upgrades::getStrength() { return strengthForLevel(Strength); }
float Upgrades::getFireRate() { return fireRateForLevel(FireRate); }
int Upgrades::getStrengthStat() { return Strength; }
int Upgrades::getFireRateStat() { return FireRate; }

void Upgrades::inspect(Inspector& in) {
    in.field("money", money);
    in.field("Strength", Strength);
    in.field("FireRate", FireRate);
    in.field("wallUpgrade", wallUpgrade);
    in.field("UITextEffect", UITextEffect);
    in.field("moneyObj", moneyObj);
    in.field("tower", tower);
    in.field("firearrowButton", firearrowButton);
    in.field("oilarrowButton", oilarrowButton);
    in.computed("walls", [this] { return static_cast<int>(walls.size()); });
    in.op("upgradeStrength", &Upgrades::upgradeStrength, this);
    in.op("upgradeFireRate", &Upgrades::upgradeFireRate, this);
    in.op("upgradeWall", &Upgrades::upgradeWall, this);
    in.op("repairWalls", &Upgrades::repairWalls, this);
    in.op("repairTower", &Upgrades::repairTower, this);
    in.op("BuyFireArrow", &Upgrades::BuyFireArrow, this);
    in.op("BuyOilArrow", &Upgrades::BuyOilArrow, this);
    in.op("increaseMoney", &Upgrades::increaseMoney, this);
    in.op("reset", &Upgrades::reset, this);
    in.op("getMoney", &Upgrades::getMoney, this);
    in.op("GetWallUpgrade", &Upgrades::GetWallUpgrade, this);
    in.op("getStrength", &Upgrades::getStrength, this);
    in.op("getFireRate", &Upgrades::getFireRate, this);
    in.op("getStrengthStat", &Upgrades::getStrengthStat, this);
    in.op("getFireRateStat", &Upgrades::getFireRateStat, this);
}

}  // namespace bk
