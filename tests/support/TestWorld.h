#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"
#include "platform/physics/Physics.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Settings.h"

namespace bk {
struct SceneOptions;
}

namespace bk::test {

/// The headless test world: a real engine with real physics, scripted input, memory settings,
/// a scripted ad provider, a fixed frame time and a seeded random source.
class TestWorld {
public:
    explicit TestWorld(uint64_t seed = 1, float dt = 1.0f / 60.0f, bool withPhysics = true);

    Engine engine;
    MemorySettings settings;
    ScriptedAds ads;
    float dt;   ///< real seconds per frame

    Scene& scene() { return engine.scene(); }
    Log& log() { return engine.log(); }
    Input& input() { return engine.input(); }
    /// The feed into input(): what a backend reports (keys, fingers).
    InputFeed feed() { return engine.inputFeed(); }
    Time& time() { return engine.time(); }

    GameObject& create(std::string name, GameObject* parent = nullptr) { return scene().createObject(std::move(name), parent); }
    GameObject* instantiate(const Template& t, Vector3 pos = {}, Quaternion rot = {}) { return scene().instantiate(t, pos, rot); }
    /// Builds the whole game scene (content/; link bk_test_castle, see CastleWorld.h).
    void buildCastle();
    /// The same with the command line's choices (debug keys).
    void buildCastle(const SceneOptions& options);
    /// In the castle scene: presses the start screen's start button and runs until the start
    /// camera has flown to the tower and round 1 has begun (false if it never did).
    bool startGame();

    /// Every vibration the frames presented since the world was made, in order: the world's
    /// device keeps a record of what it was asked to play.
    std::vector<Vibration> vibrations;

    void frame() { engine.frame(dt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    /// Runs frames covering this many seconds of real time.
    void seconds(float s);
    /// Runs frames until cond() holds, at most maxSeconds of real time; true if it held.
    bool runUntil(const std::function<bool()>& cond, float maxSeconds);

    /// Touch 0 at screen coordinates 0..1 (from the top left); takes effect in the next frame.
    void touchDown(float x = 0.5f, float y = 0.5f);
    void touchMove(float x, float y);
    void touchUp();
    /// A complete tap: down, one frame, up, one frame.
    void tap(float x = 0.5f, float y = 0.5f);
    /// Taps the centre of the UI element at this object path; false when there is none.
    bool press(const std::string& path);
    void setGyro(Quaternion attitude, Vector3 rate = {});
    /// The device has no gyroscope (call before the first frame).
    void gyroAbsent() { input().gyro().present = false; }

    /// The debug lines written so far.
    std::vector<std::string> debugLines() const;

private:
    /// The world's end of a frame: draws nothing, records the vibrations.
    struct Device final : Presenter {
        explicit Device(std::vector<Vibration>& out) : record(out) {}
        void present(const FrameView& f) override {
            record.insert(record.end(), f.haptics.requested().begin(), f.haptics.requested().end());
        }
        std::vector<Vibration>& record;
    };
    Device device_{vibrations};
    Vector2 toScreen(float x, float y);
    Vector2 lastTouch_;
};

}  // namespace bk::test
