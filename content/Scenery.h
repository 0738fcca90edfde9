#pragma once
#include "platform/scene/Template.h"

namespace bk {

class Engine;
struct CastleRefs;

/// The surroundings' life: the terrain's forced detail distance, drifting clouds, the flowing
/// river and the flags turning over the wall corners.
void buildScenery(Engine& engine, CastleRefs& refs);

/// A low-poly cloud of puffs, carrying CloudMove.
Template cloudTemplate();
/// What a catapult's stone leaves on arrival: a burst of dust and a few stone chips thrown up,
/// each gone when it falls back to the ground; the burst goes after 2 s.
Template stoneDebrisTemplate();

}  // namespace bk
