#include "content/CastleScene.h"

#include "platform/scene/Engine.h"

namespace bk {

void buildCastleScene(Engine& engine) {
    BuildScope scope(engine.scene());
    CastleRefs refs;
    buildCastleWorld(engine, refs);
    buildAimingAndBows(engine, refs);
    buildEnemyWorld(engine, refs);
}

}  // namespace bk
