#pragma once

namespace bk {
class Engine;

/// Builds the whole game scene: terrain, castle, aiming rig, bows, UI, spawn points.
void buildCastleScene(Engine& engine);

}  // namespace bk
