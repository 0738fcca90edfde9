#pragma once
#include <string_view>

namespace bk {

/// The kinds of enemy, told apart by the exact name of the object carrying Navigate.
enum class EnemyKind { Other, Vilager, Knight, ShieldKnight, Horse, Catapult, Dragon };

/// "Vilager(Clone)", "Knight(Clone)", "ShieldKnight", "Horse(Clone)", "Catapult(Clone)",
/// "Dragon(Clone)"; any other name is Other. Exact equality, never a prefix.
EnemyKind enemyKind(std::string_view objectName);

/// What a kind walks and fights with.
struct KindStats {
    float speed = 3;           ///< in tenths of a unit per 1/90 s
    float damage = 1;          ///< melee damage per second
    float attackDistance = 0;  ///< the ranges are this + 25 (tower) and + 10 (wall)
    float height = 6.5f;       ///< world height the enemy is held at
    bool alwaysTower = false;  ///< ignores its wall section (the dragon)
};
KindStats kindStats(EnemyKind kind);

/// Hit points a kind starts with; the villager and other names keep the template's value.
float kindHealth(EnemyKind kind, float templateHealth);

/// Hit points an arrow of this charge (1 to 1.5) takes from an enemy of this kind.
float arrowDamage(EnemyKind kind, float charge, bool fireArrow);
/// A fire arrow sets only a catapult alight.
bool fireArrowIgnites(EnemyKind kind);
/// Hit points an arrow of this charge takes from a shield.
float shieldArrowDamage(float charge, bool fireArrow);

/// The outline width at this distance from the camera (not clamped).
float outlineWidth(float distance);

/// In range of the tower: only when walking to the origin, and up to attackDistance + 25.
bool inTowerRange(float distance, float attackDistance, bool targetIsTower);
/// In range of the wall section: below attackDistance + 10.
bool inWallRange(float distance, float attackDistance);

/// The catapult arm's local pitch in degrees for the time left until the next shot.
float catapultArmAngle(float shootTimer);
/// Seconds between two shots of a catapult or dragon.
constexpr float kShotReload = 3;

/// Damage a shot does on arrival: 7 to a wall section, 8 to the tower, 12 for a fireball.
float shotDamage(bool atWall, bool fireBall);
/// A shot's speed in units per second: one unit per frame at 60 frames per second.
constexpr float kShotSpeed = 60;
/// A shot arrives when closer than this to its point.
constexpr float kShotArrival = 5;

}  // namespace bk
