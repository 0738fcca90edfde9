/*
 * Flies the start camera in three phases told apart by two flags: circling while start_ is clear,
 * climbing once it is set, descending once SwitchDir is set too. Movement happens in the late
 * update, scaled by the frame's time. The flight ends by switching on the game's cameras and bows,
 * starting the game and deactivating this object, in that order.
 */
#include "game/flow/StartCamMovement.h"

#include "game/flow/StartGame.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace bk {

void StartCamMovement::start() {
    setActive(Bows, false);
    setActive(Cams, false);
}

void StartCamMovement::StartGame() {
    setActive(startScreen, false);
    start_ = true;
}

// Both flags stay set after a flight, with the camera near the hand-over point, so reactivating it
// there without this reset would start the game again at once.
void StartCamMovement::resetPos() {
    start_ = false;
    SwitchDir = false;
    transform().setPosition(kStartPoint);
}

void StartCamMovement::descend(float step) {
    // A long frame must not carry the camera through the hand-over window to the ground, where it
    // would rest without starting the game: the descent stops at the hand-over height.
    Vector3 p = transform().position();
    Vector3 dir = (kCentre - p).normalized();
    // Moving by step lowers the camera by step × -dir.y, hence the division. Straight above the
    // centre at height 70, a 0.2 second frame asks for 40 units and gets 20, ending at 50.
    if (p.y > kHandOver.y && dir.y < 0) step = std::min(step, (p.y - kHandOver.y) / -dir.y);
    transform().setPosition(Vector3::moveTowards(p, kCentre, step));
}

void StartCamMovement::lateUpdate() {
    setActive(Cams, false);
    setActive(Bows, false);
    const float step = kSpeed * time().deltaTime();
    Transform& t = transform();
    if (!start_) {
        t.rotateAround(kCentre, Vector3::up(), kTurnRate * time().deltaTime());
        t.lookAt(kCentre);
    } else if (!SwitchDir) {
        t.setPosition(Vector3::moveTowards(t.position(), kTop, step));
        t.lookAt(kCentre);
    }
    if (SwitchDir) descend(step);

    const Vector3 p = t.position();
    if (Vector3::distance(p, kTop) < 5) {
        t.lookAt(kCentre);
        SwitchDir = true;
    } else if (start_ && (Vector3::distance(p, kHandOver) < 10 || (SwitchDir && p.y <= kHandOver.y))) {
        setActive(Cams, true);
        setActive(Bows, true);
        if (StartObj)
            if (auto* game = StartObj->getComponent<bk::StartGame>()) game->GameStart();
        gameObject().setActive(false);
    }
}

void StartCamMovement::inspect(Inspector& in) {
    in.field("Bows", Bows);
    in.field("Cams", Cams);
    in.field("StartObj", StartObj);
    in.field("startScreen", startScreen);
    in.field("start", start_);
    in.field("SwitchDir", SwitchDir);
    in.op("StartGame", &StartCamMovement::StartGame, this);
    in.op("resetPos", &StartCamMovement::resetPos, this);
}

}  // namespace bk
