#include "game/castle/Upgrades.h"

#include "game/castle/BowRules.h"

namespace bk {

float Upgrades::getStrength() { return strengthForLevel(Strength); }
float Upgrades::getFireRate() { return fireRateForLevel(FireRate); }
int Upgrades::getStrengthStat() { return Strength; }
int Upgrades::getFireRateStat() { return FireRate; }

void Upgrades::inspect(Inspector& in) {
    in.field("Strength", Strength);
    in.field("FireRate", FireRate);
    in.op("getStrength", &Upgrades::getStrength, this);
    in.op("getFireRate", &Upgrades::getFireRate, this);
    in.op("getStrengthStat", &Upgrades::getStrengthStat, this);
    in.op("getFireRateStat", &Upgrades::getFireRateStat, this);
}

}  // namespace bk
