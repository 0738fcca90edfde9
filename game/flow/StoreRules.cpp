/*
 * Holds the store's bow table and works out, from an entry, its stored state and the coins, how
 * the entry looks and what its texts say.
 */
#include "game/flow/StoreRules.h"
#include "game/settings/StoredKeys.h"

namespace bk {

namespace {
// Indexed by choice, so reordering the rows would change which bow a choice buys.
constexpr BowEntry kBows[5] = {
    {key::kBowDefault, 0, "bowDefault", ""},
    {key::kBow1, 10, "Bow1", "DarkWood"},
    {key::kBow2, 50, "Bow2", "Crossbow"},
    {key::kBow3, 100, "Bow3", "Banana"},
    {key::kBowBranch, 200, "BowBranch", "Branch"},
};
}  // namespace

const BowEntry* bowEntry(int choice) { return choice >= 0 && choice < 5 ? &kBows[choice] : nullptr; }

std::string notOwnedLabel(const BowEntry& e) { return std::string(e.name) + "\n" + std::to_string(e.price) + " coins"; }

BowLook bowLook(const BowEntry& e, int state, int coins) {
    // Price 0 is tested first, so the default bow at state 0 shows as equipped rather than for
    // sale.
    if (e.price == 0) return state == 1 ? BowLook::Owned : BowLook::Equipped;
    if (state == 1) return BowLook::Owned;
    if (state != 0) return BowLook::Equipped;
    return coins >= e.price ? BowLook::Affordable : BowLook::TooDear;
}

std::string purchaseText(const BowEntry& e) { return "-" + std::to_string(e.price); }

}  // namespace bk
