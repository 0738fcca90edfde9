#include "content/CastleScene.h"
#include "platform/scene/Engine.h"

namespace bk {

void buildEnemyWorld(Engine&, CastleRefs&) {}

}  // namespace bk
