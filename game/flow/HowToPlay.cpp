/*
 * Swaps two scene objects by setting their active states outright instead of toggling them, so a
 * repeated press changes nothing, and an unset reference leaves the switch of the other one
 * working.
 */
#include "game/flow/HowToPlay.h"

#include "platform/scene/GameObject.h"

namespace bk {

void HowToPlay::EnterHowToPlay() {
    if (startScreen) startScreen->setActive(false);
    if (HowToPlayObj) HowToPlayObj->setActive(true);
}

void HowToPlay::ExitHowToPlay() {
    if (startScreen) startScreen->setActive(true);
    if (HowToPlayObj) HowToPlayObj->setActive(false);
}

void HowToPlay::inspect(Inspector& in) {
    in.field("startScreen", startScreen);
    in.field("HowToPlayObj", HowToPlayObj);
    in.op("EnterHowToPlay", &HowToPlay::EnterHowToPlay, this);
    in.op("ExitHowToPlay", &HowToPlay::ExitHowToPlay, this);
}

}  // namespace bk
