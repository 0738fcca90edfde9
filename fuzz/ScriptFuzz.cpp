// Fuzz target: scripted runs. Any script must run or stop with a message, never crash or reach
// undefined behaviour (a number too large for a field, an operation's argument or a frame count).
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/scene/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/script/ScriptRunner.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace {

using namespace bk;

/// Fields and operations of every kind a behaviour lists.
class Probe final : public Behaviour {
    BK_COMPONENT(Probe)
public:
    int count = 0;
    float speed = 1.5f;
    bool on = true;
    std::string label = "none";
    Vector3 target{1, 2, 3};
    Quaternion turn;
    Color tint = Color::white();
    Ref<GameObject> other;

    // The remainder keeps what one call adds within -999 to 999, whatever the script passes:
    // 2147483647 adds 647.
    void Add(int n) { count += n % 1000; }
    void Scale(float f) { speed = f; }
    void Rename(std::string s) { label = std::move(s); }
    void Toggle(bool b) { on = b; }
    float Half(float x) { return x / 2; }
    // Halving first leaves room for the added 1 even at the largest int. Level(7, 0.5) gives 3 + 1
    // = 4; a NaN compares false and adds 0.
    int Level(int n, float f) { return n / 2 + static_cast<int>(f > 0); }

    void inspect(Inspector& in) override {
        in.field("count", count);
        in.field("speed", speed);
        in.field("on", on);
        in.field("label", label);
        in.field("target", target);
        in.field("turn", turn);
        in.field("tint", tint);
        in.field("other", other);
        // A value with no field of its own: writing 5 stores a speed of 2.5, which reads back as
        // 5.
        in.computed("twice", [this] { return speed * 2; }, [this](double d) { speed = static_cast<float>(d / 2); });
        // Between them the operations take an int, a float, a string, a bool and a pair of
        // arguments, and the last two return a value.
        in.op("Add", &Probe::Add, this);
        in.op("Scale", &Probe::Scale, this);
        in.op("Rename", &Probe::Rename, this);
        in.op("Toggle", &Probe::Toggle, this);
        in.op("Half", &Probe::Half, this);
        in.op("Level", &Probe::Level, this);
    }
};

}  // namespace

// Runs the input bytes as one script against a small scene. Engine and scene are built anew on
// each call, so no input depends on the one before. The result of the run is not checked: a
// failure shows only as a crash or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine engine(1);
    MemorySettings settings;
    ScriptedAds ads;
    engine.setSettings(&settings);
    engine.setAds(&ads);
    Scene& scene = engine.scene();
    GameObject& spawn = scene.createObject("SpawnU");
    // Three children share one name, so a script that names them meets duplicates. The probe's
    // reference takes the middle one, index 1.
    for (int i = 0; i < 3; ++i) scene.createObject("Vilager(Clone)", &spawn);
    Probe& probe = spawn.addComponent<Probe>();
    probe.other = spawn.child(1);
    GameObject& canvas = scene.createObject("HUD");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>().stretch();
    GameObject& button = scene.createObject("Add", &canvas);
    button.addComponent<RectTransform>().place({0.5f, 0.25f}, {200, 100});
    button.addComponent<Button>().addListener([&probe] { probe.Add(1); });
    button.getComponent<Button>()->shortcut = "escape";
    GameObject& slider = scene.createObject("Volume", &canvas);
    slider.addComponent<RectTransform>().place({0.5f, 0.6f}, {400, 60});
    slider.addComponent<Slider>();
    scene.createObject("Money", &canvas).addComponent<Text>().text = "Gold: 11";

    std::ostringstream out, err;
    ScriptRunner runner(engine, 1.0f / 60.0f, out, err);
    // Real frames for the first few, then only counted, so a long "frames" line stays quick.
    int real = 0;
    // The count spans the whole script, not one line of it: of 100 calls the first 64 step the
    // engine and the other 36 return at once.
    runner.setFrameRunner([&] {
        if (real++ < 64) engine.frame(1.0f / 60.0f);
    });
    // The length is passed along because the input has no terminating zero and may hold zero bytes
    // inside, which stay part of the script.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    runner.run(in, "fuzz.txt");
    return 0;
}
