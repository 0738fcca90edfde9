/*
 * Builds the castle scene in the test engine and plays through its start screen by a simulated
 * tap.
 */
#include "content/CastleScene.h"
#include "tests/support/TestWorld.h"

#include "platform/scene/Scene.h"

namespace bk::test {

void TestWorld::buildCastle() { buildCastleScene(engine); }
void TestWorld::buildCastle(const SceneOptions& options) { buildCastleScene(engine, options); }

bool TestWorld::startGame() {
    GameObject* cam = scene().findPath("StartCamera");
    if (!cam || !press("StartMenu/StartScreen/StartButton")) return false;
    // The camera object going inactive marks the end of its flight.
    if (!runUntil([&] { return !cam->activeSelf(); }, 5)) return false;
    frames(2);   // round 1's start, and the held bow shown
    return true;
}

}  // namespace bk::test
