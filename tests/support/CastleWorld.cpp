#include "content/CastleScene.h"
#include "tests/support/TestWorld.h"

namespace bk::test {

void TestWorld::buildCastle() { buildCastleScene(engine); }
void TestWorld::buildCastle(const SceneOptions& options) { buildCastleScene(engine, options); }

}  // namespace bk::test
