#include "content/CastleScene.h"
#include "tests/support/TestWorld.h"

namespace bk::test {

void TestWorld::buildCastle() { buildCastleScene(engine); }

}  // namespace bk::test
