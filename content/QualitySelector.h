#pragma once

namespace bk {

class Engine;
struct CastleRefs;

/// The graphics level the game starts at (the player's stored choice, when there is one), the
/// frame-rate watchdog, and the quality selector in the options panel.
void buildQualitySelector(Engine& engine, CastleRefs& refs);

}  // namespace bk
