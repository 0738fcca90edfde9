// The browser's input wiring compiled for this machine against Debian's emscripten headers: the
// page's events are handed straight to the callbacks WebInput registered, and the engine's
// touches are read back. The browser test (tests/web/fingers-test.mjs) drives the same code in
// Chromium.
#include "platform/app/WebInput.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace bk;

namespace {
// What WebInput registered, by event type (one canvas, so the target is not kept).
std::map<int, em_touch_callback_func> touchCallbacks;
void* touchUser = nullptr;
}  // namespace

// The few browser calls WebInput makes, standing in for the page.
extern "C" {
#define BK_TOUCH_SETTER(name, type)                                                                    \
    EMSCRIPTEN_RESULT name(const char*, void* user, EM_BOOL, em_touch_callback_func f, pthread_t) {    \
        touchCallbacks[type] = f;                                                                      \
        touchUser = user;                                                                              \
        return EMSCRIPTEN_RESULT_SUCCESS;                                                              \
    }
BK_TOUCH_SETTER(emscripten_set_touchstart_callback_on_thread, EMSCRIPTEN_EVENT_TOUCHSTART)
BK_TOUCH_SETTER(emscripten_set_touchmove_callback_on_thread, EMSCRIPTEN_EVENT_TOUCHMOVE)
BK_TOUCH_SETTER(emscripten_set_touchend_callback_on_thread, EMSCRIPTEN_EVENT_TOUCHEND)
BK_TOUCH_SETTER(emscripten_set_touchcancel_callback_on_thread, EMSCRIPTEN_EVENT_TOUCHCANCEL)
#undef BK_TOUCH_SETTER
EMSCRIPTEN_RESULT emscripten_set_mousedown_callback_on_thread(const char*, void*, EM_BOOL, em_mouse_callback_func, pthread_t) { return EMSCRIPTEN_RESULT_SUCCESS; }
EMSCRIPTEN_RESULT emscripten_set_mouseup_callback_on_thread(const char*, void*, EM_BOOL, em_mouse_callback_func, pthread_t) { return EMSCRIPTEN_RESULT_SUCCESS; }
EMSCRIPTEN_RESULT emscripten_set_mousemove_callback_on_thread(const char*, void*, EM_BOOL, em_mouse_callback_func, pthread_t) { return EMSCRIPTEN_RESULT_SUCCESS; }
EMSCRIPTEN_RESULT emscripten_set_keydown_callback_on_thread(const char*, void*, EM_BOOL, em_key_callback_func, pthread_t) { return EMSCRIPTEN_RESULT_SUCCESS; }
EMSCRIPTEN_RESULT emscripten_set_keyup_callback_on_thread(const char*, void*, EM_BOOL, em_key_callback_func, pthread_t) { return EMSCRIPTEN_RESULT_SUCCESS; }
EMSCRIPTEN_RESULT emscripten_set_wheel_callback_on_thread(const char*, void*, EM_BOOL, em_wheel_callback_func, pthread_t) { return EMSCRIPTEN_RESULT_SUCCESS; }
EMSCRIPTEN_RESULT emscripten_get_pointerlock_status(EmscriptenPointerlockChangeEvent*) { return EMSCRIPTEN_RESULT_NOT_SUPPORTED; }
EMSCRIPTEN_RESULT emscripten_request_pointerlock(const char*, EM_BOOL) { return EMSCRIPTEN_RESULT_SUCCESS; }
EMSCRIPTEN_RESULT emscripten_exit_pointerlock(void) { return EMSCRIPTEN_RESULT_SUCCESS; }
double emscripten_get_now(void) { return 1000; }
}

namespace {
// One finger of a touch event: the browser's id, where it is (CSS pixels), and whether this
// event is about it.
struct Point {
    long id;
    long x, y;
    bool changed;
};

// Sends a touch event of `type` listing `points`, as the browser does: every finger on the
// screen, the changed ones marked (a lift lists the lifted finger, marked).
void send(int type, const std::vector<Point>& points) {
    EmscriptenTouchEvent e{};
    e.numTouches = static_cast<int>(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        e.touches[i].identifier = points[i].id;
        e.touches[i].targetX = points[i].x;
        e.touches[i].targetY = points[i].y;
        e.touches[i].isChanged = points[i].changed;
    }
    ASSERT_TRUE(touchCallbacks.count(type));
    touchCallbacks[type](type, &e, touchUser);
}

// This frame's touches: "id:phase@x,y" each, in the engine's order.
std::string touches(InputFeed& feed) {
    feed.beginFrame();
    std::string out;
    const Input& in = feed.input();
    for (int i = 0; i < in.touchCount(); ++i) {
        const Touch& t = in.getTouch(i);
        const char* phase = "BMSEC" + static_cast<int>(t.phase);
        out += (out.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + std::string(1, *phase) + "@" +
               std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
    }
    return out;
}
}  // namespace

TEST(WebInput, TheSecondFingerTakesTouchOneAndItsLiftLeavesTouchZeroHeld) {
    Input input;
    InputFeed feed(input);
    WebInput web("#canvas", feed);
    web.setPixelRatio(2);   // touch positions in the game's pixels: twice the page's
    // Browser ids are whatever the browser hands out: here the second finger's is the smaller.
    send(EMSCRIPTEN_EVENT_TOUCHSTART, {{9, 100, 200, true}});
    EXPECT_EQ(touches(feed), "0:B@200,400");
    send(EMSCRIPTEN_EVENT_TOUCHSTART, {{9, 100, 200, false}, {4, 150, 50, true}});
    EXPECT_EQ(touches(feed), "0:S@200,400 1:B@300,100");
    send(EMSCRIPTEN_EVENT_TOUCHMOVE, {{9, 100, 200, false}, {4, 160, 60, true}});
    EXPECT_EQ(touches(feed), "0:S@200,400 1:M@320,120");
    // The second finger lifts: it ends, the first stays down.
    send(EMSCRIPTEN_EVENT_TOUCHEND, {{4, 160, 60, true}});
    EXPECT_EQ(touches(feed), "0:S@200,400 1:E@320,120");
    EXPECT_EQ(touches(feed), "0:S@200,400");
    // The first finger lifts: touch 0 ends where it was lifted.
    send(EMSCRIPTEN_EVENT_TOUCHEND, {{9, 110, 210, true}});
    EXPECT_EQ(touches(feed), "0:E@220,420");
    EXPECT_EQ(touches(feed), "");
}

TEST(WebInput, AFingerDownWhileTouchZeroIsFreeTakesIt) {
    Input input;
    InputFeed feed(input);
    WebInput web("#canvas", feed);
    send(EMSCRIPTEN_EVENT_TOUCHSTART, {{1, 10, 10, true}});
    send(EMSCRIPTEN_EVENT_TOUCHSTART, {{1, 10, 10, false}, {2, 20, 20, true}});
    EXPECT_EQ(touches(feed), "0:B@10,10 1:B@20,20");
    // The first lifts; a third finger takes its touch 0 while the second keeps 1.
    send(EMSCRIPTEN_EVENT_TOUCHEND, {{1, 10, 10, true}});
    EXPECT_EQ(touches(feed), "0:E@10,10 1:S@20,20");
    send(EMSCRIPTEN_EVENT_TOUCHSTART, {{2, 20, 20, false}, {3, 30, 30, true}});
    EXPECT_EQ(touches(feed), "1:S@20,20 0:B@30,30");
}

TEST(WebInput, ATouchTheSystemTakesAwayReadsCancelledNotLifted) {
    Input input;
    InputFeed feed(input);
    WebInput web("#canvas", feed);
    send(EMSCRIPTEN_EVENT_TOUCHSTART, {{3, 10, 10, true}});
    send(EMSCRIPTEN_EVENT_TOUCHSTART, {{3, 10, 10, false}, {6, 20, 20, true}});
    EXPECT_EQ(touches(feed), "0:B@10,10 1:B@20,20");
    // A cancelled draw must not shoot: touch 0 reads cancelled, and finger 6 keeps its touch.
    send(EMSCRIPTEN_EVENT_TOUCHCANCEL, {{3, 10, 10, true}});
    EXPECT_EQ(touches(feed), "0:C@10,10 1:S@20,20");
    // Its id is free again for the next finger.
    send(EMSCRIPTEN_EVENT_TOUCHSTART, {{6, 20, 20, false}, {8, 30, 30, true}});
    EXPECT_EQ(touches(feed), "1:S@20,20 0:B@30,30");
}
