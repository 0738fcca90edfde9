/*
 * Turns script words into numbers, finds the fields that dotted names point at, and compares found
 * values with expected words. A name on an object goes through splitMember(), partOf() and
 * fieldIn(); engineField() skips the first two, since the path has already named the part. Both
 * ways end in a FieldRef, which owns the parts its pointers refer to. Words that do not fit throw
 * ScriptStop with kBadScript, while a comparison that merely does not hold makes holds() return
 * false.
 */
#include "platform/script/ScriptValues.h"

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
#include "platform/script/ScriptRunner.h"

namespace bk::scripting {

/// Numbers in expectations compare equal within this.
constexpr double kTolerance = 1e-4;

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// An indent of -1 keeps everything on one line. The replace handler matters because the default
// one throws on bad UTF-8, and that exception would not be a ScriptStop.
std::string dumpJson(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

int wholeNumber(const ScriptToken& t, const char* what, double most) {
    double d;
    // The parse comes first, so d is not read unset. Comparing with floor() refuses 2.5 but takes
    // 1e3 as 1000, and the limit keeps the cast below in range as long as most itself fits an int.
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

// The count includes the command word, so "frames 10" has n = 2.
void wantArgs(const std::vector<ScriptToken>& t, size_t n, const char* usage) {
    if (t.size() != n) throw ScriptStop{ScriptRunner::kBadScript, std::string("usage: ") + usage};
}

std::string names(const std::vector<std::string>& list) {
    std::string s;
    for (auto& n : list) s += (s.empty() ? "" : ", ") + n;
    return s.empty() ? "none" : s;
}

// The result points into parts, so that vector must outlive it and stay unchanged. The object is
// used only for the message.
const InspectedPart& partOf(const std::vector<InspectedPart>& parts, const std::string& partName, GameObject& g) {
    if (const InspectedPart* p = findPart(parts, partName)) return *p;
    std::vector<std::string> have;
    for (auto& p : parts) have.push_back(p.name);
    throw ScriptStop{ScriptRunner::kBadScript,
                     quote(objectPath(g)) + " has no " + quote(partName) + " (it has " + names(have) + ")"};
}

// Only the first dot splits, so "A.b.c" gives "A" and "b.c", leaving the component with the field
// name. ".b" and "A." are refused, so neither half is empty.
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
    // Filled before any pointer is taken. Returning r leaves the vector's elements where they are,
    // but a copy of a FieldRef would still point into the original's parts.
    r.parts = inspectObject(g);
    r.part = &partOf(r.parts, partName, g);
    r.field = &fieldIn(*r.part, fieldName, " on " + quote(objectPath(g)));
    return r;
}

/// The engine's own parts that a script names in place of an object path: the clock (`Time`) and
/// the graphics (`Graphics`).
bool isEnginePart(const ScriptToken& path) { return path.text == "Time" || path.text == "Graphics"; }

// Any path other than Graphics yields the clock, so check isEnginePart() first.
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
    // rfind() from position 0 matches the prefix only at the start: for a part named Time,
    // "Time.timeScale" becomes "timeScale", and a bare "timeScale" passes unchanged.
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

// Values within the tolerance count as equal for the ordering operators too: 1.00005 against 1
// fails > but passes >=. An operator not tested by name is treated as >=, so op must be one of the
// six.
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
    // Null shares this branch so that a field without a value can be tested: it equals the bare
    // word null, but not "null" in quotes.
    if (found.is_string() || found.is_null()) {
        if (!equality) throw ScriptStop{ScriptRunner::kBadScript, "texts compare only with == or !="};
        if (want.size() != 1) throw ScriptStop{ScriptRunner::kBadScript, "compare a text with one word or a \"quoted text\""};
        if (found.is_null()) return result(!want[0].quoted && want[0].text == "null");
        // Quoting makes no difference here, so a bare 12 matches the text "12".
        return result(found.get<std::string>() == want[0].text);
    }
    if (found.is_object()) {
        if (!equality || want.size() != found.size())
            throw ScriptStop{ScriptRunner::kBadScript, "compare a vector or colour with == or != and " +
                                                           std::to_string(found.size()) + " numbers, or by component (.x)"};
        bool equal = true;
        size_t i = 0;
        // ordered_json iterates in insertion order, so the expected words must follow the order in
        // which the components were added.
        for (auto& [key, v] : found.items()) {
            (void)key;
            // Read even after a mismatch, so a word that is no number still stops the run. Against
            // components 1 and 2, the words 1 3 make == false and != true.
            double w = number(want[i++], "expect");
            if (!v.is_number() || std::fabs(v.get<double>() - w) > kTolerance) equal = false;
        }
        return result(equal);
    }
    // Reached by arrays, for example, which none of the branches above accept.
    throw ScriptStop{ScriptRunner::kBadScript, "this value cannot be compared"};
}

}  // namespace bk::scripting
