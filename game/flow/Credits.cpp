/*
 * Swaps the options and credits panels by switching one on and the other off.
 */
#include "game/flow/Credits.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollArea.h"

namespace bk {

void Credits::EnterCredits() {
    if (optionsObj) optionsObj->setActive(false);
    if (creditsObj) creditsObj->setActive(true);
    // Without a list, or without a ScrollArea on it, the panels still switch and only the
    // scrolling is skipped.
    if (ScrollArea* area = list ? list->getComponent<ScrollArea>() : nullptr) area->scrollToTop();
}

void Credits::ExitCredits() {
    if (optionsObj) optionsObj->setActive(true);
    if (creditsObj) creditsObj->setActive(false);
}

void Credits::inspect(Inspector& in) {
    in.field("optionsObj", optionsObj);
    in.field("creditsObj", creditsObj);
    in.field("list", list);
    in.op("EnterCredits", &Credits::EnterCredits, this);
    in.op("ExitCredits", &Credits::ExitCredits, this);
}

}  // namespace bk
