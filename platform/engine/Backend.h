#pragma once
#include "platform/input/Haptics.h"
#include "platform/input/Input.h"
#include "platform/scene/RenderStats.h"

namespace bk {

class Engine;
class Log;
class QualitySettings;
class Scene;
class Settings;
class Time;

/// What a backend draws and plays at the end of a frame: the scene, the clock, the quality
/// level, the vibrations asked for and the frame's input, to read and never to change.
struct FrameView {
    const Scene& scene;                ///< every object, its components and the UI
    const Time& time;                  ///< the frame's clock (scaled and real)
    const QualitySettings& quality;    ///< the graphics level to draw at
    const Haptics& haptics;            ///< the vibrations asked for this frame
    const Input& input;                ///< this frame's touches, gyroscope, screen and cursor
};

/// Draws the scene and the UI and plays the audio (a backend). Headless runs have none.
class Presenter {
public:
    virtual ~Presenter() = default;
    /// Called once at the end of every frame, after destruction and the effects' clocks.
    virtual void present(const FrameView& frame) = 0;
};

/// All that a backend (desktop, web, headless) may touch of the game it runs: it feeds input in,
/// runs frames, draws and plays what the read-only view shows, writes the log, and has the
/// settings written. It never changes a game object, never knows one by name, and never calls a
/// behaviour.
class BackendPort {
public:
    /// A port onto `engine`, which must outlive it.
    explicit BackendPort(Engine& engine) : engine_(engine) {}

    /// The input feed: touches, keys, the gyroscope's readings and the screen's size.
    InputFeed input();
    /// The scene, clock, quality level and input, to read.
    FrameView view() const;
    /// The engine's log (its lines reach the terminal as the composition root set up).
    Log& log();
    /// The stored settings, to read (the mouse's speed, what was last written); null before set-up.
    const Settings* settings() const;
    /// Writes the settings changed since the last write (the frame's end does this too).
    void flushSettings();
    /// Runs one frame with this much real time since the last one.
    void frame(float realSeconds);
    /// What the device is: held in the hand (a phone or tablet, where vibration is on unless the
    /// player turns it off) and able to close the game itself (a browser page is not).
    void describeDevice(bool handheld, bool canQuit);
    /// Where frames end: the backend's drawing and sound, or null for none.
    void setPresenter(Presenter* presenter);
    /// What the renderer handed to the driver for the frame just run (scripts print it).
    void setDrawn(const RenderStats& drawn);
    /// The game asked to quit (its Quit button); the backend ends its loop.
    bool quitRequested() const;

private:
    Engine& engine_;
};

}  // namespace bk
