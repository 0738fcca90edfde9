/*
 * Compares the player's money with the price of this button's purchase in each update and sets
 * interactable to match; having exactly the price is enough.
 */
#include "game/castle/PurchaseButton.h"

#include "game/castle/Upgrades.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"

namespace bk {

void PurchaseButton::update() {
    if (!cam) return;
    Upgrades* u = cam->getComponent<Upgrades>();
    Button* b = gameObject().getComponent<Button>();
    if (u && b) b->interactable = u->getMoney() >= u->priceOf(purchase);
}

void PurchaseButton::inspect(Inspector& in) {
    in.field("cam", cam);
    in.computed("purchase", [this] { return static_cast<int>(purchase); });
}

}  // namespace bk
