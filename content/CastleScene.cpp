/*
 * Assembles the game scene by passing one local CastleRefs through the builders in turn, so a
 * builder must run after those whose objects it reads.
 */
#include "content/CastleScene.h"

#include "content/AttackMarkersHud.h"
#include "content/CoachingHud.h"
#include "content/FlowScreens.h"
#include "content/QualitySelector.h"
#include "content/Scenery.h"
#include "platform/engine/Engine.h"

namespace bk {

void buildCastleScene(Engine& engine, const SceneOptions& options) {
    BuildScope scope(engine.scene());
    CastleRefs refs;
    // Comes first because buildAimingAndBows needs refs.canvas to be set.
    buildCastleWorld(engine, refs);
    buildAimingAndBows(engine, refs);
    buildEnemyWorld(engine, refs, options);
    buildRoundScreens(engine, refs);
    buildChests(engine, refs);
    buildGameOverView(engine, refs);
    buildScenery(engine, refs);
    buildQualitySelector(engine, refs);
    buildAttackMarkers(engine.scene(), refs);
    buildCoaching(engine.scene(), refs);
    buildGameFlow(engine, refs);
    // Stays last: the bot copies buttons and screens out of refs as they stand at this call.
    if (options.autoplay) buildAutoPlayer(engine, refs);
}

}  // namespace bk
