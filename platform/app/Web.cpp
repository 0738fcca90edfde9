// The browser backend: WebGL 2 on the page's canvas, OpenAL on Web Audio, touches and the
// device's orientation as input, settings in IndexedDB. The page (index.html) holds the canvas,
// asks for the sensors' permission and keeps the screen awake; this file runs the frames.
#include "platform/app/Web.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/app/DesktopPresenter.h"
#include "platform/app/GameSetup.h"
#include "platform/app/WebInput.h"
#include "platform/render/FrameTimes.h"
#include "platform/render/gl/GlApi.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/PressPoint.h"

namespace bk {

namespace {
constexpr const char* kCanvas = "#canvas";
constexpr const char* kSettingsFile = "/data/settings.json";   ///< /data is kept in IndexedDB
/// A phone's 3x screen would cost over twice the pixels of 2x for little to see.
constexpr double kMaxPixelRatio = 2;
/// How long after the first touch a device may stay silent before it counts as having no gyroscope.
constexpr double kGyroWaitMs = 1000;

/// The game in the page, from the moment its settings are read.
class WebApp {
public:
    WebApp(const AppOptions& o, SceneBuilder build)
        : options_(withSettingsFile(o)), build_(std::move(build)), game_(options_), port_(game_.port()), audio_(port_.log()),
          input_(kCanvas, port_.input()) {}

    /// Opens WebGL 2, the sound and the settings; false (with the reason shown) when it cannot.
    bool open();
    /// One animation frame of the page.
    void frame();
    void orientation(DeviceAngles a) { input_.orientation(a); }
    void motion(float a, float b, float g) { input_.motion(a, b, g); }
    /// Runs script lines (print, setting, ...) against the running game; their output.
    std::string script(const char* lines);
    /// Where a tap on the UI element at `path` lands, "x y" from the top left in 0..1; "" when
    /// there is no such element on screen.
    std::string pressPointOf(const char* path);

private:
    static EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self);
    /// The scene starts once the gyroscope is known: at once on a computer; on a touch device when
    /// it reports its orientation, or a second after the first touch (which asks for permission).
    bool gyroscopeKnown() const;
    void startScene();
    void updateSize();
    void flushSettings();
    /// Hands the browser the last vibration the frame asked for, if any.
    void buzz();

    /// The options with the settings kept where IndexedDB stores them.
    static AppOptions withSettingsFile(AppOptions o) {
        o.settingsFile = kSettingsFile;
        return o;
    }

    AppOptions options_;
    SceneBuilder build_;
    GameRun game_;
    BackendPort& port_;
    GlRenderer renderer_;
    FrameTimes times_;   ///< for the stats overlay (?stats)
    AlAudio audio_;
    WebInput input_;
    std::map<std::string, Settings::Value> stored_;   ///< the settings as IndexedDB last got them
    std::unique_ptr<DesktopPresenter> presenter_;
    bool touchDevice_ = false, started_ = false, drawn_ = false;
    double lastMs_ = 0;
    int w_ = 1, h_ = 1;
    int buzzMs_ = -1;   ///< the length of the frame's last vibration, -1 when it asked for none
};

std::unique_ptr<WebApp> app;

bool WebApp::open() {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    attrs.alpha = EM_FALSE;
    attrs.antialias = EM_FALSE;   // the renderer multisamples itself where the quality level asks
    attrs.depth = EM_TRUE;
    attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attrs);
    std::string error;
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        error = "this browser cannot draw WebGL 2";
    } else {
        gl.es = true;
        gl.flushes = false;
        const char* missing = "";
        if (!gl.load(&missing)) error = std::string("WebGL 2 lacks ") + missing;
        else if (!renderer_.init(port_.log(), &error)) error = "cannot set up drawing: " + error;
    }
    if (!error.empty()) {
        EM_ASM({ Module.bowkeepFailed(UTF8ToString($0)); }, error.c_str());
        return false;
    }
    audio_.open();
    presenter_ = std::make_unique<DesktopPresenter>(renderer_, audio_);
    renderer_.showStats(options_.stats);
    // The browser's vibration call (phones): its motor has one strength, so a stronger buzz is a
    // longer one; a later buzz replaces one still running, so of a frame's buzzes only the last
    // one goes out (see buzz()): a crowd at the walls asks for dozens a frame.
    presenter_->vibrate = [this](const Vibration& v) {
        buzzMs_ = static_cast<int>(std::lround(std::clamp(v.seconds, 0.0f, 5.0f) * 1000));
    };
    port_.setPresenter(presenter_.get());
    touchDevice_ = EM_ASM_INT({ return navigator.maxTouchPoints > 0 ? 1 : 0; }) != 0;
    emscripten_set_visibilitychange_callback(this, EM_FALSE, onVisibility);
    lastMs_ = emscripten_get_now();
    EM_ASM({ Module.bowkeepReady(); });
    return true;
}

bool WebApp::gyroscopeKnown() const {
    if (!touchDevice_ || input_.hasSensor()) return true;
    return input_.hadTouch() && emscripten_get_now() - input_.firstTouchMs() >= kGyroWaitMs;
}

void WebApp::startScene() {
    // A touch device that never reported its orientation has no gyroscope to aim with.
    port_.input().gyro().present = !touchDevice_ || input_.hasSensor();
    // A touch device is a phone or tablet in the hand: vibration is on there unless turned off.
    // A page cannot close itself: no Quit to offer.
    port_.describeDevice(touchDevice_, false);
    port_.input().cancelAll();   // the touch that woke the sensors is not a shot
    input_.updateGyro(1.0f / 60.0f);
    game_.setUp(build_);
    // A damaged file may have been kept aside and replaced by what could be read: keep both too.
    stored_.clear();
    flushSettings();
    input_.setScene(&port_.view().scene, w_, h_);
    started_ = true;
    EM_ASM({ Module.bowkeepStarted(); });
}

void WebApp::updateSize() {
    double cssW = 1, cssH = 1;
    emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    if (w != w_ || h != h_) {
        emscripten_set_canvas_element_size(kCanvas, w, h);
        w_ = w, h_ = h;
    }
    input_.setPixelRatio(ratio);
    if (started_) input_.setScene(&port_.view().scene, w_, h_);
    Screen& screen = port_.input().screen();
    screen.width = w_;
    screen.height = h_;
    // The page measures the safe area (viewport-fit=cover lets the canvas reach under a notch).
    auto inset = [ratio](int side) {
        const double css = EM_ASM_DOUBLE({ return Module.bowkeepSafeInset ? Module.bowkeepSafeInset($0) : 0; }, side);
        return static_cast<int>(std::lround(std::max(css, 0.0) * ratio));
    };
    screen.safeInsets = {inset(0), inset(1), inset(2), inset(3)};
    presenter_->setSize(w_, h_);
}

void WebApp::frame() {
    const double now = emscripten_get_now();
    auto seconds = static_cast<float>((now - lastMs_) / 1000.0);
    lastMs_ = now;
    updateSize();
    if (!started_) {
        if (!gyroscopeKnown()) return;
        startScene();
        seconds = 1.0f / 60.0f;
    }
    input_.updateGyro(seconds);
    port_.frame(seconds);
    buzz();
    port_.setDrawn(renderer_.lastFrame());
    input_.followCursor();
    times_.add(seconds * 1000.0, emscripten_get_now() - now);
    renderer_.setFrameTimes(times_.fps(), times_.workMs());
    flushSettings();
    if (!drawn_) {
        drawn_ = true;
        EM_ASM({ Module.bowkeepDrawn(); });
    }
}

void WebApp::flushSettings() {
    // The engine wrote the file at the end of the frame; IndexedDB keeps it once synced.
    if (port_.settings()->values() == stored_) return;
    stored_ = port_.settings()->values();
    EM_ASM({
        FS.syncfs(false, function(err) {
            if (err) console.warn("bowkeep: the settings could not be stored: " + err);
        });
    });
}

void WebApp::buzz() {
    if (buzzMs_ < 0) return;
    EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, buzzMs_);
    buzzMs_ = -1;
}

EM_BOOL WebApp::onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    auto& a = *static_cast<WebApp*>(self);
    if (e->hidden && a.started_) {
        // Escape presses the pause button where one is shown, through its own handler: the round
        // pauses now, in a frame of no time, and the panel is up when the player comes back.
        a.input_.cancelAll();
        a.port_.input().keyDown("escape");
        a.port_.frame(0);
        a.buzz();
        a.flushSettings();
    }
    if (a.audio_.active()) alListenerf(AL_GAIN, e->hidden ? 0.0f : 1.0f);
    a.lastMs_ = emscripten_get_now();   // the time away is no frame time
    return EM_FALSE;
}

std::string WebApp::script(const char* lines) {
    std::istringstream in(lines ? lines : "");
    std::ostringstream out, err;
    game_.runScript(in, "page", out, err, [this] { frame(); });
    return out.str() + err.str();
}

std::string WebApp::pressPointOf(const char* path) {
    const FrameView view = port_.view();
    const GameObject* g = started_ && path ? view.scene.findPath(path) : nullptr;
    const std::optional<Vector2> p = g ? pressPoint(*g, view.input.screen()) : std::nullopt;
    return p ? floatText(p->x) + " " + floatText(p->y) : std::string();
}

}  // namespace

void runWeb(const AppOptions& options, SceneBuilder build) {
    app = std::make_unique<WebApp>(options, std::move(build));
    // IndexedDB answers later: the game opens once the stored settings are in the file system.
    EM_ASM({
        FS.mkdir("/data");
        FS.mount(IDBFS, {}, "/data");
        FS.syncfs(true, function(err) {
            if (err) console.warn("bowkeep: the stored settings could not be read: " + err);
            Module._bk_web_open();
        });
    });
}

}  // namespace bk

extern "C" {

/// The page's stored settings are in /data: open the game and start its frames.
EMSCRIPTEN_KEEPALIVE void bk_web_open() {
    if (!bk::app || !bk::app->open()) return;
    emscripten_set_main_loop([] { bk::app->frame(); }, 0, EM_FALSE);
}

/// A `deviceorientation` event with its angles in degrees.
EMSCRIPTEN_KEEPALIVE void bk_web_orientation(float alpha, float beta, float gamma) {
    if (bk::app) bk::app->orientation({alpha, beta, gamma});
}

/// A `devicemotion` event's rotation rate in degrees per second (about device x, y, z).
EMSCRIPTEN_KEEPALIVE void bk_web_motion(float alpha, float beta, float gamma) {
    if (bk::app) bk::app->motion(alpha, beta, gamma);
}

/// Runs script lines (print, tree, setting, expect, ...) against the game and returns what they
/// printed; for looking into a running game from the browser's console and the browser test.
EMSCRIPTEN_KEEPALIVE const char* bk_web_script(const char* lines) {
    static std::string result;
    result = bk::app ? bk::app->script(lines) : std::string("the game has not started\n");
    return result.c_str();
}

/// Where a tap on the UI element at the object path lands: "x y" in 0..1 from the top left of
/// the canvas, or "" when it is not on screen; lets the browser test tap buttons as a finger would.
EMSCRIPTEN_KEEPALIVE const char* bk_web_press_point(const char* path) {
    static std::string result;
    result = bk::app ? bk::app->pressPointOf(path) : std::string();
    return result.c_str();
}
}
