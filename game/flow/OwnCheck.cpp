#include "game/flow/OwnCheck.h"

#include <string>

#include "game/flow/StoreRules.h"
#include "game/settings/StoredKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {
// Each look its own: the bow in use green, one owned pale, one for sale that the coins buy warm
// gold, one too dear for them a dim slate with a dimmed label.
constexpr Color kOwned = Color::rgb8(255, 255, 255, 225);
constexpr Color kEquipped = Color::rgb8(100, 255, 100, 225);
constexpr Color kAffordable = Color::rgb8(255, 196, 64, 235);
constexpr Color kTooDear = Color::rgb8(96, 100, 112, 200);
constexpr Color kLabel = Color::rgb8(255, 255, 255, 255);
constexpr Color kDimLabel = Color::rgb8(228, 228, 236, 215);
}  // namespace

void OwnCheck::update() {
    const std::string& name = gameObject().name();
    int choice = -1;
    for (int c = 0; c < 5; ++c)
        if (name == bowEntry(c)->entryName) choice = c;
    if (choice < 0) return;
    const BowEntry& bow = *bowEntry(choice);
    const int state = settings().getInt(bow.key);
    const BowLook look = bowLook(bow, state, settings().getInt(key::kCoins));
    if (Image* image = gameObject().getComponent<Image>())
        image->color = look == BowLook::Equipped ? kEquipped
                     : look == BowLook::Owned    ? kOwned
                     : look == BowLook::Affordable ? kAffordable
                                                   : kTooDear;
    // The default bow's label is its own and never changes.
    if (choice == 0) return;
    Text* label = childText ? childText->getComponent<Text>() : nullptr;
    if (!label) return;
    label->text = state != 0 ? std::string(bow.name) : notOwnedLabel(bow);
    label->color = look == BowLook::TooDear ? kDimLabel : kLabel;
}

void OwnCheck::inspect(Inspector& in) { in.field("childText", childText); }

}  // namespace bk
