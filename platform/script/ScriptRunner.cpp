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
#include "platform/ui/PressPoint.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"

namespace bk {

namespace {

using json = nlohmann::ordered_json;

/// Numbers in expectations compare equal within this.
constexpr double kTolerance = 1e-4;

/// What a run stops with; carries the exit status and the message.
struct ScriptStop {
    int status;
    std::string message;
};

std::string quote(const std::string& s) { return "\"" + s + "\""; }

std::string dumpJson(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

int wholeNumber(const ScriptToken& t, const char* what, double most) {
    double d;
    if (!parseScriptNumber(t, d) || d < 0 || d != std::floor(d) || d > most)
        throw ScriptStop{ScriptRunner::kBadScript, std::string(what) + " wants a whole number from 0 to " +
                                                       std::to_string(static_cast<long long>(most)) + ", not " + quote(t.text)};
    return static_cast<int>(d);
}

double number(const ScriptToken& t, const char* what) {
    double d;
    if (!parseScriptNumber(t, d)) throw ScriptStop{ScriptRunner::kBadScript, std::string(what) + ": " + quote(t.text) + " is not a number"};
    return d;
}

void wantArgs(const std::vector<ScriptToken>& t, size_t n, const char* usage) {
    if (t.size() != n) throw ScriptStop{ScriptRunner::kBadScript, std::string("usage: ") + usage};
}

std::string names(const std::vector<std::string>& list) {
    std::string s;
    for (auto& n : list) s += (s.empty() ? "" : ", ") + n;
    return s.empty() ? "none" : s;
}

/// The part and field named by "Behaviour.field[.component]" on an object.
struct FieldRef {
    std::vector<InspectedPart> parts;
    const InspectedPart* part = nullptr;
    const InspectedField* field = nullptr;
};

const InspectedPart& partOf(const std::vector<InspectedPart>& parts, const std::string& partName, GameObject& g) {
    if (const InspectedPart* p = findPart(parts, partName)) return *p;
    std::vector<std::string> have;
    for (auto& p : parts) have.push_back(p.name);
    throw ScriptStop{ScriptRunner::kBadScript,
                     quote(objectPath(g)) + " has no " + quote(partName) + " (it has " + names(have) + ")"};
}

void splitMember(const std::string& dotted, std::string& part, std::string& member) {
    size_t dot = dotted.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == dotted.size())
        throw ScriptStop{ScriptRunner::kBadScript, quote(dotted) + " is not Behaviour.field"};
    part = dotted.substr(0, dot);
    member = dotted.substr(dot + 1);
}

const InspectedField& fieldIn(const InspectedPart& part, const std::string& fieldName, const std::string& where) {
    if (const InspectedField* f = part.findField(fieldName)) return *f;
    std::vector<std::string> have;
    for (auto& f : part.fields)
        if (!f.component) have.push_back(f.name);
    throw ScriptStop{ScriptRunner::kBadScript,
                     part.name + where + " has no field " + quote(fieldName) + " (fields: " + names(have) + ")"};
}

FieldRef fieldOf(GameObject& g, const std::string& dotted) {
    FieldRef r;
    std::string partName, fieldName;
    splitMember(dotted, partName, fieldName);
    r.parts = inspectObject(g);
    r.part = &partOf(r.parts, partName, g);
    r.field = &fieldIn(*r.part, fieldName, " on " + quote(objectPath(g)));
    return r;
}

/// The engine's own parts that a script names in place of an object path: the clock (`Time`) and
/// the graphics (`Graphics`).
bool isEnginePart(const ScriptToken& path) { return path.text == "Time" || path.text == "Graphics"; }

InspectedPart enginePart(Engine& engine, const ScriptToken& path) {
    if (path.text == "Graphics") return graphicsPart(engine.services().quality, engine.services().drawn);
    return timePart(engine.time());
}

/// A field of an engine part: "timeScale" (or "Time.timeScale") of the clock, "level" of the graphics.
FieldRef engineField(Engine& engine, const ScriptToken& path, const std::string& name) {
    FieldRef r;
    r.parts.push_back(enginePart(engine, path));
    r.part = &r.parts[0];
    const std::string prefix = r.part->name + ".";
    std::string fieldName = name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
    r.field = &fieldIn(*r.part, fieldName, "");
    return r;
}

/// A setting's stored value as JSON (0 when it was never written).
json settingJson(const Settings* settings, const std::string& key) {
    if (!settings || !settings->hasKey(key)) return 0;
    const Settings::Value& value = settings->values().at(key);
    if (auto* i = std::get_if<int>(&value)) return *i;
    return floatJson(std::get<float>(value));
}

bool compareNumbers(double a, const std::string& op, double b) {
    bool eq = std::fabs(a - b) <= kTolerance;
    if (op == "==") return eq;
    if (op == "!=") return !eq;
    if (op == "<") return a < b && !eq;
    if (op == "<=") return a < b || eq;
    if (op == ">") return a > b && !eq;
    return a > b || eq;  // ">="
}

/// Whether `found` stands in relation `op` to the expected words.
bool holds(const json& found, const std::string& op, const std::vector<ScriptToken>& want) {
    bool equality = op == "==" || op == "!=";
    auto result = [&](bool equal) { return op == "==" ? equal : !equal; };
    if (found.is_number()) {
        if (want.size() != 1) throw ScriptStop{ScriptRunner::kBadScript, "the value is a number; compare it with one number"};
        return compareNumbers(found.get<double>(), op, number(want[0], "expect"));
    }
    if (found.is_boolean()) {
        if (!equality) throw ScriptStop{ScriptRunner::kBadScript, "true and false compare only with == or !="};
        if (want.size() != 1 || want[0].quoted || (want[0].text != "true" && want[0].text != "false"))
            throw ScriptStop{ScriptRunner::kBadScript, "the value is true or false; compare it with true or false"};
        return result(found.get<bool>() == (want[0].text == "true"));
    }
    if (found.is_string() || found.is_null()) {
        if (!equality) throw ScriptStop{ScriptRunner::kBadScript, "texts compare only with == or !="};
        if (want.size() != 1) throw ScriptStop{ScriptRunner::kBadScript, "compare a text with one word or a \"quoted text\""};
        if (found.is_null()) return result(!want[0].quoted && want[0].text == "null");
        return result(found.get<std::string>() == want[0].text);
    }
    if (found.is_object()) {
        if (!equality || want.size() != found.size())
            throw ScriptStop{ScriptRunner::kBadScript, "compare a vector or colour with == or != and " +
                                                           std::to_string(found.size()) + " numbers, or by component (.x)"};
        bool equal = true;
        size_t i = 0;
        for (auto& [key, v] : found.items()) {
            (void)key;
            double w = number(want[i++], "expect");
            if (!v.is_number() || std::fabs(v.get<double>() - w) > kTolerance) equal = false;
        }
        return result(equal);
    }
    throw ScriptStop{ScriptRunner::kBadScript, "this value cannot be compared"};
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, float dt, std::ostream& out, std::ostream& err)
    : engine_(engine), dt_(dt), out_(out), err_(err) {}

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
            if (t.empty()) continue;
            if (t[0].text == "expect") cmdExpect(t, line);
            else runCommand(t);
        } catch (const ScriptStop& stop) {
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
    for (int i = 0; i < n; ++i) frame();
}

GameObject& ScriptRunner::object(const ScriptToken& pathToken) {
    const std::string& path = pathToken.text;
    GameObject* found = findObject(engine_.scene(), path);
    if (!found) fail("no object at path " + quote(path));
    return *found;
}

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
        double n = std::round(s / dt_);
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
        if (!screenshot_) fail("screenshot needs the windowed game; run the script without --headless");
        if (!screenshot_(t[1].text)) fail("cannot write the screenshot " + quote(t[1].text));
    } else {
        fail("unknown command " + quote(cmd));
    }
}

void ScriptRunner::cmdTouch(const Tokens& t) {
    constexpr const char* kUsage = "usage: touch [FINGER] down X Y | touch [FINGER] move X Y | touch [FINGER] up | touch [FINGER] cancel";
    // "touch 1 down X Y" is the second finger; without a number it is the first (0).
    size_t at = 1;
    int finger = 0;
    double d;
    if (t.size() > 1 && parseScriptNumber(t[1], d)) {
        finger = wholeNumber(t[1], "touch", kMaxFinger);
        at = 2;
    }
    if (t.size() <= at) fail(kUsage);
    InputFeed input = engine_.inputFeed();
    const std::string& what = t[at].text;
    Vector2& last = lastTouch_[finger];
    if (what == "down" || what == "move") {
        if (t.size() != at + 3) fail("usage: touch [FINGER] " + what + " X Y");
        last = screenPoint(t, at + 1);
        if (what == "down") input.fingerDown(finger, last);
        else input.fingerMove(finger, last);
    } else if (what == "up" || what == "cancel") {
        if (t.size() != at + 1) fail("usage: touch [FINGER] " + what);
        if (what == "up") input.fingerUp(finger, last);
        else input.fingerCancel(finger);
    } else {
        fail(kUsage);
    }
}

void ScriptRunner::cmdGyro(const Tokens& t) {
    if (t.size() < 2) fail("usage: gyro attitude X Y Z W | gyro rate X Y Z | gyro absent");
    Gyroscope& gyro = engine_.input().gyro();
    const std::string& what = t[1].text;
    if (what == "attitude") {
        wantArgs(t, 6, "gyro attitude X Y Z W");
        gyro.attitude = Quaternion{static_cast<float>(number(t[2], "gyro")), static_cast<float>(number(t[3], "gyro")),
                                   static_cast<float>(number(t[4], "gyro")), static_cast<float>(number(t[5], "gyro"))};
    } else if (what == "rate") {
        wantArgs(t, 5, "gyro rate X Y Z");
        gyro.rotationRateUnbiased = {static_cast<float>(number(t[2], "gyro")), static_cast<float>(number(t[3], "gyro")),
                                     static_cast<float>(number(t[4], "gyro"))};
    } else if (what == "absent") {
        wantArgs(t, 2, "gyro absent");
        if (frames_ > 0) fail("gyro absent must come before the first frame");
        gyro.present = false;
    } else {
        fail("usage: gyro attitude X Y Z W | gyro rate X Y Z | gyro absent");
    }
}

void ScriptRunner::cmdPress(const Tokens& t) {
    wantArgs(t, 2, "press PATH");
    GameObject& g = object(t[1]);
    auto at = pressPoint(g, engine_.input().screen());
    if (!at) fail(quote(objectPath(g)) + " is not a UI element on screen");
    const Screen& s = engine_.input().screen();
    Vector2& last = lastTouch_[0];
    last = {at->x * static_cast<float>(s.width), at->y * static_cast<float>(s.height)};
    engine_.inputFeed().fingerDown(0, last);
    frame();
    engine_.inputFeed().fingerUp(0, last);
    frame();
}

void ScriptRunner::cmdSlider(const Tokens& t) {
    wantArgs(t, 3, "slider PATH VALUE");
    GameObject& g = object(t[1]);
    auto* slider = g.getComponent<Slider>();
    if (!slider) fail(quote(objectPath(g)) + " has no Slider");
    slider->setValue(static_cast<float>(number(t[2], "slider")));
}

void ScriptRunner::cmdSet(const Tokens& t) {
    if (t.size() < 4) fail("usage: set PATH Behaviour.field VALUE");
    FieldRef r = isEnginePart(t[1]) ? engineField(engine_, t[1], t[2].text) : fieldOf(object(t[1]), t[2].text);
    if (!r.field->set) fail(t[2].text + " cannot be set");
    std::string error = r.field->set(Tokens(t.begin() + 3, t.end()));
    if (!error.empty()) fail(t[2].text + " " + error);
}

void ScriptRunner::cmdCall(const Tokens& t) {
    if (t.size() < 3) fail("usage: call PATH Behaviour.operation [ARGS...]");
    GameObject& g = object(t[1]);
    std::string partName, opName;
    splitMember(t[2].text, partName, opName);
    auto parts = inspectObject(g);
    const InspectedPart& part = partOf(parts, partName, g);
    const Inspector::Operation* op = part.findOperation(opName);
    if (!op) {
        std::vector<std::string> have;
        for (auto& o : part.operations) have.push_back(o.name);
        fail(partName + " on " + quote(objectPath(g)) + " has no operation " + quote(opName) + " (operations: " + names(have) + ")");
    }
    std::vector<ScriptArg> args;
    for (size_t i = 3; i < t.size(); ++i) {
        size_t k = i - 3;
        bool wantsText = k < op->stringArgs.size() && op->stringArgs[k];
        double d;
        if (!wantsText && parseScriptNumber(t[i], d)) args.emplace_back(d);
        else args.emplace_back(t[i].text);
    }
    ScriptResult result;
    std::string error = op->call(args, result);
    if (!error.empty()) fail(t[2].text + " " + error);
    if (!std::holds_alternative<std::monostate>(result)) out_ << dumpJson(resultJson(result)) << "\n";
}

void ScriptRunner::cmdPrint(const Tokens& t) {
    if (t.size() < 2 || t.size() > 3) fail("usage: print PATH [Behaviour[.field]]");
    if (isEnginePart(t[1])) {
        if (t.size() == 2) out_ << dumpJson(enginePart(engine_, t[1]).toJson()) << "\n";
        else out_ << dumpJson(engineField(engine_, t[1], t[2].text).field->get()) << "\n";
        return;
    }
    GameObject& g = object(t[1]);
    if (t.size() == 2) {
        out_ << dumpJson(objectJson(g)) << "\n";
        return;
    }
    const std::string& dotted = t[2].text;
    if (dotted.find('.') == std::string::npos) {
        auto parts = inspectObject(g);
        out_ << dumpJson(partOf(parts, dotted, g).toJson()) << "\n";
        return;
    }
    FieldRef r = fieldOf(g, dotted);
    out_ << dumpJson(r.field->get()) << "\n";
}

void ScriptRunner::cmdSetting(const Tokens& t) {
    if (t.size() != 2 && t.size() != 3) fail("usage: setting KEY [VALUE]");
    Settings* settings = engine_.services().settings;
    const std::string& key = t[1].text;
    if (t.size() == 2) {
        out_ << dumpJson(settingJson(settings, key)) << "\n";
        return;
    }
    if (!settings) fail("this run has no settings to write to");
    double d = number(t[2], "setting");
    // A key keeps the type it has; a new one is a float when written with a point or an exponent.
    bool isFloat = settings->hasKey(key) ? std::holds_alternative<float>(settings->values().at(key))
                                         : t[2].text.find_first_of(".eE") != std::string::npos;
    std::string error;
    if (isFloat) {
        float f = 0;
        error = scriptNumberTo(d, f);
        if (error.empty()) settings->setFloat(key, f);
    } else {
        int i = 0;
        error = scriptNumberTo(d, i);
        if (error.empty()) settings->setInt(key, i);
    }
    if (!error.empty()) fail("setting " + key + " " + error);
}

void ScriptRunner::cmdExpect(const Tokens& t, const std::string& line) {
    constexpr const char* kUsage =
        "usage: expect PATH Behaviour.field OP VALUE | expect setting KEY OP VALUE | expect PATH has|lacks TYPE";
    if (t.size() == 4 && !t[2].quoted && (t[2].text == "has" || t[2].text == "lacks")) {
        GameObject& g = object(t[1]);
        auto parts = inspectObject(g);
        bool has = findPart(parts, t[3].text) != nullptr;
        if (has != (t[2].text == "has"))
            fail("expectation failed: " + line + " (" + quote(objectPath(g)) + (has ? " has it)" : " has none)"), kExpectFailed);
        return;
    }
    if (t.size() < 5) fail(kUsage);
    json found;
    if (!t[1].quoted && t[1].text == "setting") found = settingJson(engine_.services().settings, t[2].text);
    else if (isEnginePart(t[1])) found = engineField(engine_, t[1], t[2].text).field->get();
    else found = fieldOf(object(t[1]), t[2].text).field->get();
    const std::string& op = t[3].text;
    if (t[3].quoted || (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">="))
        fail(quote(op) + " is not one of == != < <= > >=");
    if (!holds(found, op, Tokens(t.begin() + 4, t.end())))
        fail("expectation failed: " + line + " (found " + dumpJson(found) + ")", kExpectFailed);
}

}  // namespace bk
