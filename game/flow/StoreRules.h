#pragma once
#include <string>

namespace bk {

/// The bows of the store, by their `BuyBow` choice 0 to 4.
struct BowEntry {
    const char* key;         ///< stored ownership key: 0 not owned, 1 owned, 2 equipped
    int price;               ///< coins; 0 for the default bow, which every player owns
    const char* entryName;   ///< name of the bow's entry object in the store
    const char* name;        ///< label once owned
};

/// The table entry of a choice, or null when the choice is not 0 to 4.
const BowEntry* bowEntry(int choice);
/// The label of a store entry that is not owned: the name over the price, "DarkWood\n10 coins".
std::string notOwnedLabel(const BowEntry& e);

/// How a store entry looks: the bow in use, one owned, one the player's coins buy, one they do not.
enum class BowLook { Equipped, Owned, Affordable, TooDear };
/// The look of an entry from its stored ownership (0 not owned, 1 owned, anything else equipped;
/// the default bow, price 0, is never "not owned") and the coins the player holds.
BowLook bowLook(const BowEntry& e, int state, int coins);
/// The floating text of a purchase: "-10".
std::string purchaseText(const BowEntry& e);

}  // namespace bk
