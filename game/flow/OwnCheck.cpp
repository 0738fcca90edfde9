/*
 * Finds the store table row that matches the object's own name and turns its stored ownership
 * value into a colour and a label. It polls the settings, so a purchase shows up without a call
 * from Store.
 */
#include "game/flow/OwnCheck.h"

#include <string>

#include "game/flow/StoreRules.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {
constexpr Color kOwned = Color::rgb8(255, 255, 255, 225);
constexpr Color kEquipped = Color::rgb8(100, 255, 100, 225);
constexpr Color kNotOwned = Color::rgb8(255, 0, 0, 225);
}  // namespace

void OwnCheck::update() {
    const std::string& name = gameObject().name();
    int choice = -1;
    for (int c = 0; c < 5; ++c)
        if (name == bowEntry(c)->entryName) choice = c;
    if (choice < 0) return;
    const BowEntry& bow = *bowEntry(choice);
    const int state = settings().getInt(bow.key);
    Image* image = gameObject().getComponent<Image>();
    auto colour = [&](Color c) {
        if (image) image->color = c;
    };
    // The default bow has no unowned look: a stored 1 gives the owned colour, and other values, 0
    // included, the equipped one. Its label is left alone.
    if (choice == 0) {
        colour(state == 1 ? kOwned : kEquipped);
        return;
    }
    Text* label = childText ? childText->getComponent<Text>() : nullptr;
    if (state != 0) {
        if (label) label->text = bow.name;
        colour(state == 1 ? kOwned : kEquipped);
    } else {
        colour(kNotOwned);
        // For "Bow1" with state 0 this writes "DarkWood: $10".
        if (label) label->text = notOwnedLabel(bow);
    }
}

void OwnCheck::inspect(Inspector& in) { in.field("childText", childText); }

}  // namespace bk
