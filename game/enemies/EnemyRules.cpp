/*
 * Holds the enemies' numbers and formulas as functions without state. The object name is turned
 * into a kind once, and the kind then selects stats, health and arrow damage.
 */
#include "game/enemies/EnemyRules.h"

#include <cmath>

namespace bk {

EnemyKind enemyKind(std::string_view n) {
    if (n == "Vilager(Clone)") return EnemyKind::Vilager;
    if (n == "Knight(Clone)") return EnemyKind::Knight;
    if (n == "ShieldKnight") return EnemyKind::ShieldKnight;
    if (n == "Horse(Clone)") return EnemyKind::Horse;
    if (n == "Catapult(Clone)") return EnemyKind::Catapult;
    if (n == "Dragon(Clone)") return EnemyKind::Dragon;
    return EnemyKind::Other;
}

KindStats kindStats(EnemyKind kind) {
    switch (kind) {
        // Values follow the field order of KindStats: speed, damage, attack distance, height,
        // always tower.
        case EnemyKind::Vilager: return {3, 1, 8, 0.1f, false};
        case EnemyKind::Knight: return {3, 2, 10, 1, false};
        case EnemyKind::ShieldKnight: return {2, 2, 10, 1, false};
        case EnemyKind::Horse: return {5, 2, 15, 13, false};
        case EnemyKind::Catapult: return {2.5f, 0, 100, 3.5f, false};
        case EnemyKind::Dragon: return {4.5f, 0, 160, 160, true};
        case EnemyKind::Other: break;
    }
    return {};
}

float kindHealth(EnemyKind kind, float templateHealth) {
    switch (kind) {
        case EnemyKind::Knight:
        case EnemyKind::ShieldKnight:
        case EnemyKind::Horse: return 125;
        case EnemyKind::Catapult: return 250;
        case EnemyKind::Dragon: return 350;
        default: return templateHealth;
    }
}

// Rounding down happens before the catapult's doubling but after the sum for others: at charge
// 1.25 a plain arrow takes 62, a fire arrow 124 from a catapult and 125 from a knight.
float arrowDamage(EnemyKind kind, float c, bool fireArrow) {
    if (!fireArrow) return std::trunc(c * 50);
    if (kind == EnemyKind::Catapult) return 2 * std::trunc(c * 50);
    return std::trunc(c * 50 + c * 50);
}

bool fireArrowIgnites(EnemyKind kind) { return kind == EnemyKind::Catapult; }

float shieldArrowDamage(float c, bool fireArrow) { return (fireArrow ? 1.5f : 1.0f) * std::trunc(c * 50); }

// Shrinks with distance, from about 0.006 close up to zero near 720 units, and is negative beyond.
float outlineWidth(float d) { return (0.005f - d) * 0.00000833333f + 0.006f; }

bool inTowerRange(float d, float attackDistance, bool targetIsTower) { return targetIsTower && d <= attackDistance + 25; }

bool inWallRange(float d, float attackDistance) { return d < attackDistance + 10; }

// A full reload of 3 seconds gives 45 degrees, falling to 0 as the shot comes due.
float catapultArmAngle(float shootTimer) { return shootTimer * 15; }

// The wall is tested first, so a fireball does 7 there too.
float shotDamage(bool atWall, bool fireBall) { return atWall ? 7.0f : fireBall ? 12.0f : 8.0f; }

}  // namespace bk
