#pragma once
#include <vector>

#include "game/bow/BowStats.h"
#include "game/castle/UpgradeRules.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"

namespace bk {

class GameObject;

/// On the main camera: the money of the current game, the bow's two upgrade levels with what they
/// give the bow controller, and the seven purchases of the end-of-round screen. A purchase the
/// money does not cover does nothing at all; one it covers takes the price, shows it in red beside
/// the money counter and carries out its effect.
class Upgrades final : public Behaviour, public BowStats {
    BK_COMPONENT(Upgrades)
public:
    std::vector<Ref<GameObject>> walls;   ///< the wall sections, each carrying WallHealth (scene)
    Template UITextEffect;                ///< the floating-text template (scene)
    Ref<GameObject> moneyObj;             ///< the money counter; floating texts appear as its children (scene)
    Ref<GameObject> tower;                ///< the tower, carrying CastleHealth (scene)
    Ref<GameObject> firearrowButton;      ///< selects fire arrows; shown by a fire-arrow purchase (scene)
    Ref<GameObject> oilarrowButton;       ///< selects oil arrows; shown by an oil-arrow purchase (scene)

    /// Strength level + 1, for 2 × Strength + 3.
    void upgradeStrength();
    /// Fire-rate level + 1, for 2 × FireRate + 3.
    void upgradeFireRate();
    /// Every wall section stands again one level up, for 20 × wallUpgrade.
    void upgradeWall();
    /// Every wall section stands again at the full health of its level, for 10.
    void repairWalls();
    /// The tower back to 100 with its bar hidden, for 12 (also on a full tower).
    void repairTower();
    /// One more fire arrow, for 2.
    void BuyFireArrow();
    /// One more oil arrow, for 7.
    void BuyOilArrow();

    /// Adds m to the money with a green "+m" beside the counter (round rewards, chests).
    void increaseMoney(int m);
    /// A new game: levels 1, no money, first wall upgrade at 20.
    void reset();
    /// The money of this game.
    int getMoney();
    /// The wall level that prices the next wall upgrade.
    int GetWallUpgrade();
    /// What a purchase costs now.
    int priceOf(Purchase p) const;

    /// Impulse of an uncharged arrow: 8 × Strength + 60 (68 at level 1).
    float getStrength() override;
    /// Reload time in seconds after a release: 3 / (FireRate + 3) (0.75 at level 1).
    float getFireRate() override;
    /// The strength level, for the price labels.
    int getStrengthStat();
    /// The fire-rate level, for the price labels.
    int getFireRateStat();

    void inspect(Inspector& in) override;

private:
    /// Takes the price and shows it in red; false, changing nothing, when the money is short.
    bool pay(int price);

    int money = 0;         ///< money of this game, never negative
    int Strength = 1;      ///< bow strength level; the bow's rules count at most kMaxBowLevel
    int FireRate = 1;      ///< bow fire-rate level, no upper limit
    int wallUpgrade = 1;   ///< the wall level that prices the next wall upgrade
};

}  // namespace bk
