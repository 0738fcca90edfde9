#pragma once
#include <functional>
#include <fstream>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/script/ScriptLine.h"

namespace bk {

class Engine;
class GameObject;

/// Runs a scripted session against an engine, one command per line ("frames 10",
/// "press \"Menu/Play\"", "expect HUD/Money Text.text == \"Gold: 11\"", ...). What `print`, `tree`,
/// `setting KEY` and a `call` that returns a value show goes to `out` as one JSON document per line;
/// failures and errors go to `err`, each line starting "bowkeep: FILE:LINE: ".
class ScriptRunner {
public:
    /// Exit statuses of a run.
    static constexpr int kOk = 0, kExpectFailed = 1, kBadScript = 2;
    /// Most frames one `frames` or `seconds` line may run.
    static constexpr double kMaxFrames = 1e8;
    /// Highest finger number a `touch` line may use.
    static constexpr double kMaxFinger = 9;

    /// `dt` is the real time of every frame the script runs.
    ScriptRunner(Engine& engine, float dt, std::ostream& out, std::ostream& err);

    /// Runs every line of `in` (named `name` in messages) until the end, a failed expectation,
    /// an error or the game asking to close (a quit button), which ends the run with kOk;
    /// returns one of the exit statuses.
    int run(std::istream& in, const std::string& name);
    /// A script is a text of commands; a larger file is refused rather than read into memory.
    static constexpr size_t kMaxScriptBytes = 1 << 20;
    /// Reads a script file for run(): only a regular file of at most kMaxScriptBytes (a FIFO or a
    /// device would block or never end). Returns "" or why it cannot be read (a folder, a FIFO, a
    /// missing file, no permission, too large), for a message "cannot read the script FILE: WHY".
    static std::string read(const std::string& path, std::string& text);

    /// Frames run so far.
    int framesRun() const { return frames_; }

    /// Runs one frame instead of engine.frame(dt) (the windowed game also draws and polls events).
    void setFrameRunner(std::function<void()> f) { frameRunner_ = std::move(f); }
    /// Makes `screenshot FILE` write the last drawn frame; returns false when it could not.
    /// Without one (headless), the command stops the run with a message.
    void setScreenshotWriter(std::function<bool(const std::string&)> f) { screenshot_ = std::move(f); }

private:
    struct Failure {
        int status;
        std::string message;
    };
    using Tokens = std::vector<ScriptToken>;

    void runCommand(const Tokens& t);
    void frame();
    void frames(int n);
    GameObject& object(const ScriptToken& path);
    Vector2 screenPoint(const Tokens& t, size_t at);
    void cmdTouch(const Tokens& t);
    void cmdGyro(const Tokens& t);
    void cmdPress(const Tokens& t);
    void cmdSlider(const Tokens& t);
    void cmdSet(const Tokens& t);
    void cmdCall(const Tokens& t);
    void cmdPrint(const Tokens& t);
    void cmdSetting(const Tokens& t);
    void cmdExpect(const Tokens& t, const std::string& line);

    [[noreturn]] static void fail(std::string message, int status = kBadScript);

    Engine& engine_;
    float dt_;
    std::ostream& out_;
    std::ostream& err_;
    int frames_ = 0;
    std::map<int, Vector2> lastTouch_;   ///< where each finger was put last
    std::function<void()> frameRunner_;
    std::function<bool(const std::string&)> screenshot_;
};

}  // namespace bk
