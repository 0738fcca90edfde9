/*
 * Passes one budget to each listed spawn point, on the key press or through the inspector
 * operation; empty entries and objects without Spawn are skipped.
 */
#include "game/rounds/DebugSpawnKey.h"

#include "game/rounds/Spawn.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"

namespace bk {

void DebugSpawnKey::give(int d) {
    for (auto& s : spawns)
        if (s)
            if (auto* sp = s->getComponent<Spawn>()) sp->dificulty(d);
}

void DebugSpawnKey::update() {
    if (input().keyPressed(key)) give(budget);
}

void DebugSpawnKey::inspect(Inspector& in) {
    in.field("key", key);
    in.field("budget", budget);
    in.op("give", &DebugSpawnKey::give, this);
}

}  // namespace bk
