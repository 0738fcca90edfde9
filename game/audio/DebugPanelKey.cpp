/*
 * Flips the panel's own active flag when the key is pressed, checked once per update; with no
 * panel set, toggle does nothing.
 */
#include "game/audio/DebugPanelKey.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

namespace bk {

void DebugPanelKey::toggle() {
    if (panel) panel->setActive(!panel->activeSelf());
}

void DebugPanelKey::update() {
    if (input().keyPressed(key)) toggle();
}

void DebugPanelKey::inspect(Inspector& in) {
    in.field("panel", panel);
    in.field("key", key);
    in.op("toggle", &DebugPanelKey::toggle, this);
}

}  // namespace bk
