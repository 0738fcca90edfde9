/*
 * Drives a real engine from test code: gestures given as screen fractions become pixel events in
 * the input feed, and the engine acts on them when a later frame runs.
 */
#include "tests/support/TestWorld.h"

#include "platform/ui/PressPoint.h"

namespace bk::test {

TestWorld::TestWorld(uint64_t seed, float dt_, bool withPhysics) : engine(seed), dt(dt_) {
    engine.setSettings(&settings);
    engine.setAds(&ads);
    engine.setPresenter(&device_);
    if (withPhysics) installPhysics(engine, makeBulletWorld());
}

void TestWorld::seconds(float s) {
    // Adding a half rounds to the nearest frame: 0.33 s at 1/60 is 19.8, so 20 frames, not 19.
    int n = static_cast<int>(s / dt + 0.5f);
    frames(n);
}

bool TestWorld::runUntil(const std::function<bool()>& cond, float maxSeconds) {
    for (float t = 0; t <= maxSeconds; t += dt) {
        if (cond()) return true;
        frame();
    }
    // The last frame may have met the condition, so it is asked once more.
    return cond();
}

Vector2 TestWorld::toScreen(float x, float y) {
    const Screen& s = input().screen();
    return {x * static_cast<float>(s.width), y * static_cast<float>(s.height)};
}

void TestWorld::touchDown(float x, float y) {
    // Kept in pixels, because the lift is reported where the finger last was.
    lastTouch_ = toScreen(x, y);
    feed().fingerDown(0, lastTouch_);
}

void TestWorld::touchMove(float x, float y) {
    lastTouch_ = toScreen(x, y);
    feed().fingerMove(0, lastTouch_);
}

void TestWorld::touchUp() { feed().fingerUp(0, lastTouch_); }

void TestWorld::tap(float x, float y) {
    touchDown(x, y);
    // Down and up each get a frame of their own.
    frame();
    touchUp();
    frame();
}

bool TestWorld::press(const std::string& path) {
    GameObject* g = scene().findPath(path);
    if (!g) return false;
    std::optional<Vector2> at = pressPoint(*g, input().screen());
    if (!at) return false;
    // The point must be in fractions, as the tap scales it to pixels.
    tap(at->x, at->y);
    return true;
}

void TestWorld::setGyro(Quaternion attitude, Vector3 rate) {
    input().gyro().attitude = attitude;
    input().gyro().rotationRateUnbiased = rate;
}

std::vector<std::string> TestWorld::debugLines() const {
    return const_cast<TestWorld*>(this)->log().lines(LogLevel::Debug);
}

}  // namespace bk::test
