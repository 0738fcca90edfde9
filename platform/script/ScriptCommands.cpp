// The script commands that feed input (touch, gyro, press, slider) and read or write the game
// (set, call, print, setting, expect); ScriptRunner.cpp runs the lines.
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
#include "platform/script/ScriptValues.h"

namespace bk {

using namespace scripting;

// Feeds one finger event per line. The finger's last point is kept in lastTouch_, which is why
// "up" takes no coordinates.
void ScriptRunner::cmdTouch(const Tokens& t) {
    constexpr const char* kUsage = "usage: touch [FINGER] down X Y | touch [FINGER] move X Y | touch [FINGER] up | touch [FINGER] cancel";
    // "touch 1 down X Y" is the second finger; without a number it is the first (0).
    size_t at = 1;
    int finger = 0;
    double d;
    // A number right after the command is the finger and moves the verb one word on, so the later
    // counts are relative to at. The finger also indexes lastTouch_, hence the limit passed to
    // wholeNumber.
    if (t.size() > 1 && parseScriptNumber(t[1], d)) {
        finger = wholeNumber(t[1], "touch", kMaxFinger);
        at = 2;
    }
    // Catches "touch" and "touch 1" with no verb. fail must not return here, because t[at] is read
    // next.
    if (t.size() <= at) fail(kUsage);
    InputFeed input = engine_.inputFeed();
    const std::string& what = t[at].text;
    // A reference, so the point stored by "down" or "move" is still there when a later line lifts
    // the finger.
    Vector2& last = lastTouch_[finger];
    if (what == "down" || what == "move") {
        // "touch 1 down X Y" is five words with at = 2, which is at + 3.
        if (t.size() != at + 3) fail("usage: touch [FINGER] " + what + " X Y");
        last = screenPoint(t, at + 1);
        if (what == "down") input.fingerDown(finger, last);
        else input.fingerMove(finger, last);
    } else if (what == "up" || what == "cancel") {
        if (t.size() != at + 1) fail("usage: touch [FINGER] " + what);
        // Lifting happens where the finger last was; a cancel carries no position.
        if (what == "up") input.fingerUp(finger, last);
        else input.fingerCancel(finger);
    } else {
        fail(kUsage);
    }
}

void ScriptRunner::cmdGyro(const Tokens& t) {
    if (t.size() < 2) fail("usage: gyro attitude X Y Z W | gyro rate X Y Z | gyro absent");
    // Writes the engine's gyroscope directly instead of going through the input feed.
    Gyroscope& gyro = engine_.input().gyro();
    const std::string& what = t[1].text;
    if (what == "attitude") {
        // The count includes the command's own words: gyro, attitude and four numbers make six.
        wantArgs(t, 6, "gyro attitude X Y Z W");
        gyro.attitude = Quaternion{static_cast<float>(number(t[2], "gyro")), static_cast<float>(number(t[3], "gyro")),
                                   static_cast<float>(number(t[4], "gyro")), static_cast<float>(number(t[5], "gyro"))};
    } else if (what == "rate") {
        wantArgs(t, 5, "gyro rate X Y Z");
        gyro.rotationRateUnbiased = {static_cast<float>(number(t[2], "gyro")), static_cast<float>(number(t[3], "gyro")),
                                     static_cast<float>(number(t[4], "gyro"))};
    } else if (what == "absent") {
        wantArgs(t, 2, "gyro absent");
        // Accepted only while no frame has run, so the gyroscope cannot vanish in the middle of a
        // run.
        if (frames_ > 0) fail("gyro absent must come before the first frame");
        gyro.present = false;
    } else {
        fail("usage: gyro attitude X Y Z W | gyro rate X Y Z | gyro absent");
    }
}

// Taps a UI element with finger 0 and runs two frames itself, so the script needs no frame line
// for the tap to be processed.
void ScriptRunner::cmdPress(const Tokens& t) {
    wantArgs(t, 2, "press PATH");
    GameObject& g = object(t[1]);
    auto at = pressPoint(g, engine_.input().screen());
    if (!at) fail(quote(objectPath(g)) + " is not a UI element on screen");
    const Screen& s = engine_.input().screen();
    // Shares the slot of the first finger with cmdTouch, so this point replaces the one a touch
    // line left there.
    Vector2& last = lastTouch_[0];
    // The press point is a fraction of the screen: (0.5, 0.25) on an 800 by 600 screen is (400,
    // 150) in pixels.
    last = {at->x * static_cast<float>(s.width), at->y * static_cast<float>(s.height)};
    engine_.inputFeed().fingerDown(0, last);
    // The frame between the two events lets the game see the finger held before it is lifted; the
    // one after lets it handle the release before the next script line.
    frame();
    engine_.inputFeed().fingerUp(0, last);
    frame();
}

void ScriptRunner::cmdSlider(const Tokens& t) {
    wantArgs(t, 3, "slider PATH VALUE");
    GameObject& g = object(t[1]);
    auto* slider = g.getComponent<Slider>();
    if (!slider) fail(quote(objectPath(g)) + " has no Slider");
    // Sets the value on the component itself, with no touch events or frames involved.
    slider->setValue(static_cast<float>(number(t[2], "slider")));
}

void ScriptRunner::cmdSet(const Tokens& t) {
    if (t.size() < 4) fail("usage: set PATH Behaviour.field VALUE");
    // The first word is tried as an engine part such as the clock before it is looked up as an
    // object path.
    FieldRef r = isEnginePart(t[1]) ? engineField(engine_, t[1], t[2].text) : fieldOf(object(t[1]), t[2].text);
    // A read-only field has an empty set, and calling an empty std::function would throw.
    if (!r.field->set) fail(t[2].text + " cannot be set");
    // Everything after the field name is the value, so "set Box Transform.position 1 2 3" hands
    // over three tokens.
    std::string error = r.field->set(Tokens(t.begin() + 3, t.end()));
    // Field errors are written to follow the name: "Transform.position wants 3 number(s)".
    if (!error.empty()) fail(t[2].text + " " + error);
}

void ScriptRunner::cmdCall(const Tokens& t) {
    if (t.size() < 3) fail("usage: call PATH Behaviour.operation [ARGS...]");
    GameObject& g = object(t[1]);
    std::string partName, opName;
    splitMember(t[2].text, partName, opName);
    // Must stay in scope to the end of the command, since part and op refer into it.
    auto parts = inspectObject(g);
    const InspectedPart& part = partOf(parts, partName, g);
    const Inspector::Operation* op = part.findOperation(opName);
    if (!op) {
        // The message lists the operations that do exist, so a misspelt name can be corrected from
        // the output alone.
        std::vector<std::string> have;
        for (auto& o : part.operations) have.push_back(o.name);
        fail(partName + " on " + quote(objectPath(g)) + " has no operation " + quote(opName) + " (operations: " + names(have) + ")");
    }
    std::vector<ScriptArg> args;
    for (size_t i = 3; i < t.size(); ++i) {
        size_t k = i - 3;
        // An argument past the end of stringArgs is not marked as text.
        bool wantsText = k < op->stringArgs.size() && op->stringArgs[k];
        double d;
        // A marked text argument keeps its spelling, so "007" is not turned into 7. A word that is
        // no number goes as text even where none was asked for.
        if (!wantsText && parseScriptNumber(t[i], d)) args.emplace_back(d);
        else args.emplace_back(t[i].text);
    }
    ScriptResult result;
    std::string error = op->call(args, result);
    if (!error.empty()) fail(t[2].text + " " + error);
    // An operation that returned nothing prints nothing, not even "null".
    if (!std::holds_alternative<std::monostate>(result)) out_ << dumpJson(resultJson(result)) << "\n";
}

void ScriptRunner::cmdPrint(const Tokens& t) {
    if (t.size() < 2 || t.size() > 3) fail("usage: print PATH [Behaviour[.field]]");
    // Handled first, because an engine part has no game object for the lookups below.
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
    // Without a dot the word names a whole part, such as "Transform"; with one it names a single
    // field.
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
    // May be null. Reading still passes it on to settingJson, while writing stops below.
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
    // For a new key "1" makes an int, and "1.0" or "1e3" a float; an existing float key given "1"
    // stays a float.
    if (isFloat) {
        float f = 0;
        error = scriptNumberTo(d, f);
        // Stored only when the conversion succeeded, so a refused number leaves the old setting in
        // place.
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
    // The has and lacks form is exactly four words with a bare verb; the comparison form needs at
    // least five, so the two cannot be confused.
    if (t.size() == 4 && !t[2].quoted && (t[2].text == "has" || t[2].text == "lacks")) {
        GameObject& g = object(t[1]);
        auto parts = inspectObject(g);
        // Matches the part's full name, so "AudioSource[1]" asks whether there is a second one.
        bool has = findPart(parts, t[3].text) != nullptr;
        // Fails when what was found differs from what was asked, which covers both verbs in one
        // test.
        if (has != (t[2].text == "has"))
            fail("expectation failed: " + line + " (" + quote(objectPath(g)) + (has ? " has it)" : " has none)"), kExpectFailed);
        return;
    }
    if (t.size() < 5) fail(kUsage);
    json found;
    // Only the bare word means a setting; in quotes it is looked up as an object of that name.
    if (!t[1].quoted && t[1].text == "setting") found = settingJson(engine_.services().settings, t[2].text);
    else if (isEnginePart(t[1])) found = engineField(engine_, t[1], t[2].text).field->get();
    else found = fieldOf(object(t[1]), t[2].text).field->get();
    const std::string& op = t[3].text;
    // Checked before comparing, so a mistyped operator is reported as a script error and not as a
    // failed expectation.
    if (t[3].quoted || (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">="))
        fail(quote(op) + " is not one of == != < <= > >=");
    // The value may span several words, as for a vector. kExpectFailed sets a false expectation
    // apart from the other failures here, which pass no code.
    if (!holds(found, op, Tokens(t.begin() + 4, t.end())))
        fail("expectation failed: " + line + " (found " + dumpJson(found) + ")", kExpectFailed);
}

}  // namespace bk
