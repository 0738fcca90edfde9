#include <SDL2/SDL.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/app/App.h"
#include "platform/app/AppUi.h"
#include "platform/app/GameSetup.h"
#include "platform/app/DesktopPresenter.h"
#include "platform/app/DesktopWindow.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/render/FrameTimes.h"
#include "platform/input/sdl/ControllerGyro.h"
#include "platform/input/sdl/ControllerRumble.h"
#include "platform/input/sdl/SdlInput.h"
#include "platform/input/sdl/VirtualGyro.h"
#include "platform/storage/Settings.h"

namespace bk {

namespace {
/// The settings key of the mouse's turning speed (degrees per mouse point).
constexpr const char* kSensitivityKey = "mouseSensitivity";

bool writeScreenshot(GlRenderer& r, int w, int h, const std::string& file, Log& log) {
    std::vector<unsigned char> rgb = r.readPixels(w, h);
    if (!stbi_write_png(file.c_str(), w, h, 3, rgb.data(), w * 3)) {
        log.error("cannot write the screenshot " + file);
        return false;
    }
    log.info("screenshot written to " + file);
    return true;
}

/// The desktop frame loop with everything it owns.
class DesktopApp {
public:
    explicit DesktopApp(const AppOptions& o) : options_(o), game_(o), port_(game_.port()), audio_(port_.log()) {}

    /// Starts building the game's scene and baking the UI's fonts on threads of their own: neither
    /// needs the window, which opens meanwhile. The game is the builder's until run().
    void startBuilding(const SceneBuilder& build);
    /// Opens the window, takes over the built scene and runs the game.
    int run();

private:
    /// One frame of the window: events, sizes, the virtual gyroscope, the engine's frame.
    void step(float seconds, DesktopPresenter& presenter);
    /// Runs the game in the window until it quits or has run options_.frames.
    int runLoop();
    /// Runs options_.script in the window, one fixed frame per script frame.
    int runScript();
    void pollEvents();
    void setRelative(bool on);
    void updateGyro(float seconds);
    void updateSizes();

    const AppOptions& options_;
    GameRun game_;
    BackendPort& port_;
    DesktopWindow window_;
    GlRenderer renderer_;
    AlAudio audio_;
    SdlInputMapper mapper_;
    VirtualGyroscope gyro_;
    ControllerGyro controller_;
    ControllerRumble rumble_;
    bool relative_ = false, running_ = true;
    DesktopPresenter* presenter_ = nullptr;
    int drawW_ = 1, drawH_ = 1;
    FrameTimes times_;   ///< for the stats overlay (F3)
    Uint64 lastStep_ = 0;
    double lastWorkMs_ = 0;
    std::future<void> built_;   ///< the scene's build; last, so that it has ended before the rest goes
};

void DesktopApp::startBuilding(const SceneBuilder& build) {
    renderer_.startLoading();
    built_ = std::async(std::launch::async, [this, &build] { game_.setUp(build); });
}

int DesktopApp::run() {
    std::string error;
    const bool opened = window_.open(options_.width, options_.height, options_.fullscreen, &error);
    built_.get();
    if (!opened) {
        std::fprintf(stderr, "bowkeep: %s\n", error.c_str());
        return 1;
    }
    port_.log().debug(std::string("graphics: ") + SDL_GetCurrentVideoDriver() + ", " + window_.description());
    if (!window_.setIcon(assetPath("icons/hicolor/128x128/apps/bowkeep.png"), &error)) port_.log().warning(error);
    if (!renderer_.init(port_.log(), &error)) {
        std::fprintf(stderr, "bowkeep: cannot set up drawing: %s\n", error.c_str());
        return 1;
    }
    audio_.open();
    DesktopPresenter presenter(renderer_, audio_);
    presenter.vibrate = [this](const Vibration& v) { rumble_.play(v); };
    port_.setPresenter(&presenter);
    updateSizes();
    presenter.setSize(drawW_, drawH_);
    gyro_.applyTo(port_.input().gyro());

    presenter_ = &presenter;
    renderer_.showStats(options_.stats);
    int status = options_.script.empty() ? runLoop() : runScript();
    port_.log().debug(std::to_string(window_.presented()) + " frames shown");
    setRelative(false);
    port_.setPresenter(nullptr);
    return status;
}

int DesktopApp::runLoop() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    int status = 0;
    for (int frame = 0; running_ && !port_.quitRequested(); ++frame) {
        Uint64 now = SDL_GetPerformanceCounter();
        auto seconds = static_cast<float>(static_cast<double>(now - last) / freq);
        last = now;
        if (frame == 0) seconds = 1.0f / 60.0f;
        step(seconds, *presenter_);
        if (options_.frames > 0 && frame + 1 >= options_.frames) {
            if (!options_.screenshot.empty() && !writeScreenshot(renderer_, drawW_, drawH_, options_.screenshot, port_.log()))
                status = 1;
            running_ = false;
        }
        window_.swap();
    }
    return status;
}

void DesktopApp::step(float seconds, DesktopPresenter& presenter) {
    // The stats overlay's figures: the real time since the last frame began, and this frame's work.
    const Uint64 start = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    if (lastStep_) times_.add(static_cast<double>(start - lastStep_) * 1000.0 / freq, lastWorkMs_);
    renderer_.setFrameTimes(times_.fps(), times_.workMs());
    lastStep_ = start;
    pollEvents();
    updateSizes();
    presenter.setSize(drawW_, drawH_);
    // A script or the bot sets the gyroscope itself; the mouse only aims in play.
    if (options_.script.empty() && !options_.autoplay) updateGyro(seconds);
    port_.frame(seconds);
    port_.setDrawn(renderer_.lastFrame());
    lastWorkMs_ = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / freq;
    // The game aims by dragging: the mouse is a finger then, never captured.
    if (!port_.view().input.cursor().captureForAiming) setRelative(false);
}

int DesktopApp::runScript() {
    // The program reads the script while it checks the flags (scriptText).
    std::istringstream in(options_.scriptText);
    bool drawn = false;
    // The picture of a frame stays in the back buffer until the next frame begins, so a
    // screenshot taken between frames shows the frame the script just ran; the last frame is
    // shown when the script ends.
    auto frame = [&] {
        if (drawn) window_.swap();
        step(options_.dt, *presenter_);
        drawn = true;
    };
    auto screenshot = [&](const std::string& file) {
        return drawn && writeScreenshot(renderer_, drawW_, drawH_, file, port_.log());
    };
    int status = game_.runScript(in, options_.script, std::cout, std::cerr, frame, screenshot);
    if (drawn) window_.swap();
    port_.flushSettings();
    return status;
}

void DesktopApp::updateSizes() {
    int ww = 1, wh = 1;
    window_.windowSize(ww, wh);
    window_.drawableSize(drawW_, drawH_);
    mapper_.setSizes(ww, wh, drawW_, drawH_);
    mapper_.setRelative(relative_, {drawW_ / 2.0f, drawH_ / 2.0f});
    port_.input().screen().width = drawW_;
    port_.input().screen().height = drawH_;
}

void DesktopApp::setRelative(bool on) {
    if (on == relative_) return;
    relative_ = on;
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
    mapper_.setRelative(relative_, {drawW_ / 2.0f, drawH_ / 2.0f});
    mapper_.takeMouseMotion();
}

void DesktopApp::pollEvents() {
    InputFeed input = port_.input();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        controller_.handle(e);
        rumble_.handle(e);
        switch (e.type) {
            case SDL_QUIT: running_ = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    setRelative(false);
                    mapper_.cancelAll(input);
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                // Escape also reaches the game as a key, where buttons that carry it as their
                // shortcut (the pause button) are pressed.
                if (e.key.keysym.sym == SDLK_ESCAPE) {
                    setRelative(false);
                } else if (e.key.keysym.sym == SDLK_F11) {
                    window_.toggleFullscreen();
                } else if (e.key.keysym.sym == SDLK_F3) {
                    renderer_.showStats(!renderer_.statsShown());
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A click on the scene (not on a button) captures the mouse for aiming; that click
                // only captures, it does not draw the bow (its button-up finds no touch to end).
                // While the game aims by dragging, the mouse stays a finger and is never captured.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !relative_ &&
                    options_.frames < 0 && input.input().cursor().captureForAiming) {
                    int ww = 1, wh = 1;
                    window_.windowSize(ww, wh);
                    Vector2 p{e.button.x * static_cast<float>(drawW_) / static_cast<float>(ww),
                              e.button.y * static_cast<float>(drawH_) / static_cast<float>(wh)};
                    if (!overUi(port_.view().scene, p, drawW_, drawH_)) {
                        setRelative(true);
                        continue;
                    }
                }
                break;
            default: break;
        }
        mapper_.handle(e, input);
    }
}

void DesktopApp::updateGyro(float seconds) {
    Vector2 turn;
    if (controller_.active()) {
        turn = controller_.turn(seconds);
    } else {
        const Settings& settings = *port_.settings();
        float sens = settings.hasKey(kSensitivityKey) ? settings.getFloat(kSensitivityKey)
                                                      : VirtualGyroscope::kDefaultSensitivity;
        Vector2 m = mapper_.takeMouseMotion();
        if (relative_) turn = {m.x * sens, -m.y * sens};
    }
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    float k = VirtualGyroscope::kKeyRate * seconds;
    turn.x += (keys[SDL_SCANCODE_RIGHT] ? k : 0) - (keys[SDL_SCANCODE_LEFT] ? k : 0);
    turn.y += (keys[SDL_SCANCODE_UP] ? k : 0) - (keys[SDL_SCANCODE_DOWN] ? k : 0);
    gyro_.turn(turn.x, turn.y, seconds);
    gyro_.applyTo(port_.input().gyro());
}
}  // namespace

int runDesktop(const AppOptions& options, const SceneBuilder& build) {
    auto noDisplay = [](const std::string& why) {
        std::fprintf(stderr, "bowkeep: no display available (%s); run with --headless for scripted runs\n", why.c_str());
        return 1;
    };
    // SDL would fall back to an invisible window; only take one when it is asked for by name.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    bool chosen = driver && *driver;
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return noDisplay(SDL_GetError());
    std::string current = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!chosen && (current == "offscreen" || current == "dummy")) {
        SDL_Quit();
        return noDisplay("no window system answered");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);  // optional: no controller is fine
    int status = 0;
    {
        // The game is built while the window and its GL context are made (the build needs
        // neither). It starts after SDL's own start, which switches the process's locale for a
        // moment.
        DesktopApp app(options);
        app.startBuilding(build);
        status = app.run();
    }
    SDL_Quit();
    return status;
}

}  // namespace bk
