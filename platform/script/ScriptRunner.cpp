/*
 * Plays a script against the engine: each line is split into words, and the first word picks what
 * to do. run() is the loop; it hands expect lines to cmdExpect() together with the raw text, and
 * the others to runCommand(). Helpers report trouble by throwing ScriptStop, which run() turns
 * into a message with the file and line, and into the exit status. frame() does nothing once the
 * engine has been asked to quit.
 */
#include "platform/script/ScriptRunner.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <istream>
#include <ostream>

#include "platform/core/ReadFile.h"
#include "platform/engine/Engine.h"
#include "platform/script/ObjectFields.h"
#include "platform/script/ScriptValues.h"
#include "platform/ui/PressPoint.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

using namespace scripting;

ScriptRunner::ScriptRunner(Engine& engine, float dt, std::ostream& out, std::ostream& err)
    : engine_(engine), dt_(dt), out_(out), err_(err) {}

// Replaces text even when the read fails, so the returned reason is what tells failure from an
// empty script.
std::string ScriptRunner::read(const std::string& path, std::string& text) {
    FileRead f = readRegularFile(path, kMaxScriptBytes);
    text = std::move(f.text);
    return f.why;
}

void ScriptRunner::fail(std::string message, int status) { throw ScriptStop{status, std::move(message)}; }

int ScriptRunner::run(std::istream& in, const std::string& name) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        Tokens t;
        std::string error;
        try {
            if (!splitScriptLine(line, t, error)) fail(error);
            // Blank and comment-only lines give no words. They were counted above, so message
            // numbers still match the script's lines, and t[0] exists from here on.
            if (t.empty()) continue;
            if (t[0].text == "expect") cmdExpect(t, line);
            else runCommand(t);
        } catch (const ScriptStop& stop) {
            // Flushed first, so values already printed come before the error when both streams end
            // in one place.
            out_.flush();
            err_ << "bowkeep: " << name << ":" << number << ": " << stop.message << "\n";
            return stop.status;
        }
        // A quit button ends the run as it ends the game: the lines after it are not run.
        if (engine_.quitRequested()) break;
    }
    out_.flush();
    return kOk;
}

void ScriptRunner::frame() {
    // Once the game has asked to close, no further frame runs.
    if (engine_.quitRequested()) return;
    if (frameRunner_) frameRunner_();
    else engine_.frame(dt_);
    ++frames_;
}

void ScriptRunner::frames(int n) {
    // After a quit request the remaining turns do nothing, and frames_ stops growing.
    for (int i = 0; i < n; ++i) frame();
}

GameObject& ScriptRunner::object(const ScriptToken& pathToken) {
    const std::string& path = pathToken.text;
    GameObject* found = findObject(engine_.scene(), path);
    if (!found) fail("no object at path " + quote(path));
    return *found;
}

// Reads words at and at + 1 without checking that they exist, so the word count must be checked
// first, as wheel does. 0.5 0.25 on an 800 by 600 screen gives 400, 150.
Vector2 ScriptRunner::screenPoint(const Tokens& t, size_t at) {
    double x = number(t[at], "touch"), y = number(t[at + 1], "touch");
    if (x < 0 || x > 1 || y < 0 || y > 1) fail("touch coordinates run from 0 to 1");
    const Screen& s = engine_.input().screen();
    return {static_cast<float>(x) * static_cast<float>(s.width), static_cast<float>(y) * static_cast<float>(s.height)};
}

void ScriptRunner::runCommand(const Tokens& t) {
    const std::string& cmd = t[0].text;
    if (t[0].quoted) fail("unknown command " + quote(cmd));
    if (cmd == "frames") {
        wantArgs(t, 2, "frames N");
        frames(wholeNumber(t[1], "frames", kMaxFrames));
    } else if (cmd == "seconds") {
        wantArgs(t, 2, "seconds S");
        double s = number(t[1], "seconds");
        if (s < 0) fail("seconds wants a time of 0 or more");
        // dt_ is a float, so the division is rarely exact: 1 second at 1/60 gives about 59.999997,
        // which rounds to 60 where a plain cast would give 59.
        double n = std::round(s / dt_);
        // Tested while still a double, because casting a value too large for int is undefined.
        if (n > kMaxFrames)
            fail("seconds " + t[1].text + " would run more than " + std::to_string(static_cast<long long>(kMaxFrames)) +
                 " frames");
        frames(static_cast<int>(n));
    } else if (cmd == "touch") {
        cmdTouch(t);
    } else if (cmd == "wheel") {
        // The mouse wheel turned by NOTCHES (positive away from the user) over the point X Y.
        wantArgs(t, 4, "wheel NOTCHES X Y");
        engine_.inputFeed().wheelTurned(static_cast<float>(number(t[1], "wheel")), screenPoint(t, 2));
    } else if (cmd == "key") {
        wantArgs(t, 2, "key NAME");
        engine_.inputFeed().keyDown(t[1].text);
    } else if (cmd == "gyro") {
        cmdGyro(t);
    } else if (cmd == "press") {
        cmdPress(t);
    } else if (cmd == "slider") {
        cmdSlider(t);
    } else if (cmd == "set") {
        cmdSet(t);
    } else if (cmd == "call") {
        cmdCall(t);
    } else if (cmd == "print") {
        cmdPrint(t);
    } else if (cmd == "tree") {
        wantArgs(t, 1, "tree");
        out_ << dumpJson(treeJson(engine_.scene())) << "\n";
    } else if (cmd == "setting") {
        cmdSetting(t);
    } else if (cmd == "screenshot") {
        wantArgs(t, 2, "screenshot FILE");
        // Calling an empty std::function would throw std::bad_function_call, which run() does not
        // catch.
        if (!screenshot_) fail("screenshot needs the windowed game; run the script without --headless");
        if (!screenshot_(t[1].text)) fail("cannot write the screenshot " + quote(t[1].text));
    } else {
        fail("unknown command " + quote(cmd));
    }
}

}  // namespace bk
