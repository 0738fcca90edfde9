/*
 * Enters and leaves the options panel by writing fixed active states to both objects, so the
 * result does not depend on what was showing before; an unset object is skipped.
 */
#include "game/flow/Options.h"

#include "platform/scene/GameObject.h"

namespace bk {

void Options::EnterOptions() {
    if (startScreen) startScreen->setActive(false);
    if (optionsObj) optionsObj->setActive(true);
}

void Options::ExitOptions() {
    if (startScreen) startScreen->setActive(true);
    if (optionsObj) optionsObj->setActive(false);
}

void Options::inspect(Inspector& in) {
    in.field("startScreen", startScreen);
    in.field("optionsObj", optionsObj);
    in.op("EnterOptions", &Options::EnterOptions, this);
    in.op("ExitOptions", &Options::ExitOptions, this);
}

}  // namespace bk
