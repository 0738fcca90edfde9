#pragma once

namespace bk {

/// The seven purchases of the end-of-round screen.
enum class Purchase { Strength, FireRate, UpgradeWall, RepairWalls, RepairTower, FireArrow, OilArrow };

/// Price of the next strength or fire-rate level from `level`: 2 × level + 3 (5 at level 1).
int levelPrice(int level);
/// Price of the next wall upgrade from wall level `level`: 20 × level (20 at level 1).
int wallUpgradePrice(int level);

inline constexpr int kRepairWallsPrice = 10;   ///< every wall section back to full health
inline constexpr int kRepairTowerPrice = 12;   ///< the tower back to 100
inline constexpr int kFireArrowPrice = 2;      ///< one fire arrow
inline constexpr int kOilArrowPrice = 7;       ///< one oil arrow

/// What a purchase costs at the given levels.
int purchasePrice(Purchase p, int strength, int fireRate, int wallUpgrade);

}  // namespace bk
