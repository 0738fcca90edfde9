#include "platform/script/ScriptRunner.h"

#include <cmath>
#include <istream>
#include <ostream>

#include "platform/scene/Engine.h"
#include "platform/script/ObjectFields.h"
#include "platform/script/PressPoint.h"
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

int wholeNumber(const ScriptToken& t, const char* what) {
    double d;
    if (!parseScriptNumber(t, d) || d < 0 || d != std::floor(d) || d > 1e9)
        throw ScriptStop{ScriptRunner::kBadScript, std::string(what) + " wants a whole number of 0 or more, not " + quote(t.text)};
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
                     quote(g.path()) + " has no " + quote(partName) + " (it has " + names(have) + ")"};
}

void splitMember(const std::string& dotted, std::string& part, std::string& member) {
    size_t dot = dotted.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == dotted.size())
        throw ScriptStop{ScriptRunner::kBadScript, quote(dotted) + " is not Behaviour.field"};
    part = dotted.substr(0, dot);
    member = dotted.substr(dot + 1);
}

FieldRef fieldOf(GameObject& g, const std::string& dotted) {
    FieldRef r;
    std::string partName, fieldName;
    splitMember(dotted, partName, fieldName);
    r.parts = inspectObject(g);
    r.part = &partOf(r.parts, partName, g);
    r.field = r.part->findField(fieldName);
    if (!r.field) {
        std::vector<std::string> have;
        for (auto& f : r.part->fields)
            if (!f.component) have.push_back(f.name);
        throw ScriptStop{ScriptRunner::kBadScript,
                         partName + " on " + quote(g.path()) + " has no field " + quote(fieldName) + " (fields: " + names(have) + ")"};
    }
    return r;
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
            err_ << name << ":" << number << ": " << stop.message << "\n";
            return stop.status;
        }
    }
    out_.flush();
    return kOk;
}

void ScriptRunner::frame() {
    if (frameRunner_) frameRunner_();
    else engine_.frame(dt_);
    ++frames_;
}

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

GameObject& ScriptRunner::object(const ScriptToken& pathToken) {
    const std::string& path = pathToken.text;
    GameObject* found = engine_.scene().findPath(path);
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
        frames(wholeNumber(t[1], "frames"));
    } else if (cmd == "seconds") {
        wantArgs(t, 2, "seconds S");
        double s = number(t[1], "seconds");
        if (s < 0) fail("seconds wants a time of 0 or more");
        frames(static_cast<int>(std::lround(s / dt_)));
    } else if (cmd == "touch") {
        cmdTouch(t);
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
    if (t.size() < 2) fail("usage: touch down X Y | touch move X Y | touch up");
    Input& input = engine_.input();
    const std::string& what = t[1].text;
    if (what == "down" || what == "move") {
        wantArgs(t, 4, "touch down X Y | touch move X Y");
        lastTouch_ = screenPoint(t, 2);
        if (what == "down") input.fingerDown(0, lastTouch_);
        else input.fingerMove(0, lastTouch_);
    } else if (what == "up") {
        wantArgs(t, 2, "touch up");
        input.fingerUp(0, lastTouch_);
    } else {
        fail("usage: touch down X Y | touch move X Y | touch up");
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
    if (!at) fail(quote(g.path()) + " is not a UI element on screen");
    const Screen& s = engine_.input().screen();
    lastTouch_ = {at->x * static_cast<float>(s.width), at->y * static_cast<float>(s.height)};
    engine_.input().fingerDown(0, lastTouch_);
    frame();
    engine_.input().fingerUp(0, lastTouch_);
    frame();
}

void ScriptRunner::cmdSlider(const Tokens& t) {
    wantArgs(t, 3, "slider PATH VALUE");
    GameObject& g = object(t[1]);
    auto* slider = g.getComponent<Slider>();
    if (!slider) fail(quote(g.path()) + " has no Slider");
    slider->setValue(static_cast<float>(number(t[2], "slider")));
}

void ScriptRunner::cmdSet(const Tokens& t) {
    if (t.size() < 4) fail("usage: set PATH Behaviour.field VALUE");
    GameObject& g = object(t[1]);
    FieldRef r = fieldOf(g, t[2].text);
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
        fail(partName + " on " + quote(g.path()) + " has no operation " + quote(opName) + " (operations: " + names(have) + ")");
    }
    std::vector<ScriptArg> args;
    for (size_t i = 3; i < t.size(); ++i) {
        size_t k = i - 3;
        bool wantsText = k < op->stringArgs.size() && op->stringArgs[k];
        double d;
        if (!wantsText && parseScriptNumber(t[i], d)) args.emplace_back(d);
        else args.emplace_back(t[i].text);
    }
    std::string error = op->call(args);
    if (!error.empty()) fail(t[2].text + " " + error);
}

void ScriptRunner::cmdPrint(const Tokens& t) {
    if (t.size() < 2 || t.size() > 3) fail("usage: print PATH [Behaviour[.field]]");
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
    wantArgs(t, 2, "setting KEY");
    Settings* settings = engine_.services().settings;
    json v = 0;
    if (settings && settings->hasKey(t[1].text)) {
        const Settings::Value& value = settings->values().at(t[1].text);
        if (auto* i = std::get_if<int>(&value)) v = *i;
        else v = floatJson(std::get<float>(value));
    }
    out_ << dumpJson(v) << "\n";
}

void ScriptRunner::cmdExpect(const Tokens& t, const std::string& line) {
    if (t.size() < 5) fail("usage: expect PATH Behaviour.field OP VALUE");
    GameObject& g = object(t[1]);
    FieldRef r = fieldOf(g, t[2].text);
    const std::string& op = t[3].text;
    if (t[3].quoted || (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">="))
        fail(quote(op) + " is not one of == != < <= > >=");
    json found = r.field->get();
    if (!holds(found, op, Tokens(t.begin() + 4, t.end())))
        fail("expectation failed: " + line + " (found " + dumpJson(found) + ")", kExpectFailed);
}

}  // namespace bk
