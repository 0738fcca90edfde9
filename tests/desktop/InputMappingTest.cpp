// SDL events into the engine's touches and keys, and the virtual gyroscope's readings.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/input/sdl/VirtualGyro.h"

namespace bk {
namespace {

SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputMappingTest : public ::testing::Test {
protected:
    void SetUp() override { mapper.setSizes(640, 360, 1280, 720); }   // a high-DPI screen: 2 pixels a point
    void feed(const SDL_Event& e) { mapper.handle(e, port); }
    SdlInputMapper mapper;
    Input input;
    InputFeed port{input};
};

TEST_F(InputMappingTest, TheLeftButtonIsTouchZeroInPixels) {
    feed(mouseButton(true, 100, 50));
    port.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).fingerId, 0);
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.getTouch(0).position, (Vector2{200, 100}));
    feed(mouseButton(false, 110, 60));
    port.beginFrame();
    EXPECT_EQ(input.getTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputMappingTest, MouseAndFingerEventsOfOnePressCountOnce) {
    // A real finger with SDL's mouse echo of it.
    feed(finger(SDL_FINGERDOWN, 42, 0.25f, 0.5f));
    feed(mouseButton(true, 160, 180, SDL_TOUCH_MOUSEID));
    port.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).position, (Vector2{320, 360}));
    feed(finger(SDL_FINGERUP, 42, 0.25f, 0.5f));
    feed(mouseButton(false, 160, 180, SDL_TOUCH_MOUSEID));
    port.beginFrame();
    port.beginFrame();
    EXPECT_EQ(input.touchCount(), 0);

    // A real mouse press with SDL's finger echo of it.
    feed(mouseButton(true, 10, 10));
    feed(finger(SDL_FINGERDOWN, 1, 0.01f, 0.02f, SDL_MOUSE_TOUCHID));
    port.beginFrame();
    EXPECT_EQ(input.touchCount(), 1);
}

TEST_F(InputMappingTest, TwoFingersAreTwoTouchesWithTheLowestFreeIds) {
    // SDL's finger ids are the device's; the engine's are 0 and 1, in pixels of the drawable.
    feed(finger(SDL_FINGERDOWN, 900, 0.25f, 0.5f));
    feed(finger(SDL_FINGERDOWN, 31, 0.75f, 0.25f));
    port.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.getTouch(0).fingerId, 0);
    EXPECT_EQ(input.getTouch(0).position, (Vector2{320, 360}));
    EXPECT_EQ(input.getTouch(1).fingerId, 1);
    EXPECT_EQ(input.getTouch(1).position, (Vector2{960, 180}));
    // The first lifts, the second moves and keeps its id, a third finger takes the freed 0.
    feed(finger(SDL_FINGERUP, 900, 0.25f, 0.5f));
    feed(finger(SDL_FINGERMOTION, 31, 0.5f, 0.5f));
    port.beginFrame();
    feed(finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f));
    port.beginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.getTouch(0).fingerId, 1);
    EXPECT_EQ(input.getTouch(0).position, (Vector2{640, 360}));
    EXPECT_EQ(input.getTouch(1).fingerId, 0);
    EXPECT_EQ(input.getTouch(1).phase, TouchPhase::Began);
    // The left button waits while a finger holds touch 0.
    feed(mouseButton(true, 10, 10));
    port.beginFrame();
    EXPECT_EQ(input.touchCount(), 2);
}

TEST_F(InputMappingTest, InRelativeModeAPressLandsAtTheGivenPoint) {
    mapper.setRelative(true, {640, 360});
    feed(mouseButton(true, 3, 4));
    port.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.getTouch(0).position, (Vector2{640, 360}));
}

TEST_F(InputMappingTest, KeysAreNamedInLowerCase) {
    for (auto [key, name] : {std::pair{SDLK_ESCAPE, "escape"}, {SDLK_F11, "f11"}, {SDLK_SPACE, "space"}, {SDLK_k, "k"}}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        feed(e);
        port.beginFrame();
        EXPECT_TRUE(input.keyPressed(name)) << name;
    }
}

Vector3 viewOf(Quaternion attitude) {
    // The game's vertical rig: attitude × (0, 0, 1, 0) under a container at Euler (90, 90, 0).
    Quaternion world = Quaternion::euler(90, 90, 0) * attitude * Quaternion(0, 0, 1, 0);
    return world * Vector3::forward();
}

TEST(VirtualGyroscopeTest, TiltGivesTheViewWorkedOutByHand) {
    // Tilt a looks along (−sin a, −cos a, 0) before the heading: 90 level, above 90 up.
    struct Case {
        float up;
        Vector3 view;
    };
    const float s = std::sqrt(0.5f);
    for (const Case& c : {Case{0, {-1, 0, 0}}, Case{45, {-s, s, 0}}, Case{-45, {-s, -s, 0}}, Case{-80, {-0.17365f, -0.98481f, 0}}}) {
        VirtualGyroscope g;
        g.turn(0, c.up, 0.1f);
        Vector3 v = viewOf(g.attitude());
        EXPECT_NEAR(v.x, c.view.x, 1e-4f) << c.up;
        EXPECT_NEAR(v.y, c.view.y, 1e-4f) << c.up;
        EXPECT_NEAR(v.z, c.view.z, 1e-4f) << c.up;
    }
    VirtualGyroscope g;
    g.turn(0, 200, 0.1f);
    EXPECT_FLOAT_EQ(g.tilt(), VirtualGyroscope::kMaxTilt);
}

TEST(VirtualGyroscopeTest, IntegratingTheRateReproducesTheAttitude) {
    VirtualGyroscope g;
    g.turn(0, -30, 0.5f);   // start tilted down a little
    Quaternion q = g.attitude();
    const float dt = 1.0f / 240.0f;
    for (int i = 0; i < 480; ++i) {
        g.turn(i < 240 ? 40 * dt : -25 * dt, i % 3 ? 10 * dt : -6 * dt, dt);
        Vector3 r = g.rate();
        float deg = r.magnitude() * dt * 180.0f / 3.14159265f;
        if (deg > 0) q = q * Quaternion::angleAxis(deg, r);
    }
    EXPECT_LT(Quaternion::angle(q, g.attitude()), 0.2f);
    // Turning right reads as a negative rate about the device's long axis (the game turns by −rate.y).
    g.turn(5, 0, 0.1f);
    EXPECT_LT(g.rate().y, 0);
}

}  // namespace
}  // namespace bk
