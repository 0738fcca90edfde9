#pragma once
// What the script runner's files share (ScriptRunner.cpp runs the lines, ScriptCommands.cpp holds
// the commands, ScriptValues.cpp these helpers): reading a line's words and the fields it names.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/script/ObjectFields.h"
#include "platform/script/ScriptLine.h"

namespace bk {

class Engine;
class GameObject;
class Settings;

namespace scripting {

/// JSON as scripts print it: fields in the order listed.
using json = nlohmann::ordered_json;

/// What a run stops with; carries the exit status and the message.
struct ScriptStop {
    int status;            ///< ScriptRunner::kExpectFailed or kBadScript
    std::string message;   ///< what went wrong, without the file and line
};

/// A text in double quotes, for messages.
std::string quote(const std::string& s);
/// JSON on one line, with bad UTF-8 replaced.
std::string dumpJson(const json& j);
/// A whole number from 0 to `most`; stops the run naming `what` otherwise.
int wholeNumber(const ScriptToken& t, const char* what, double most);
/// A finite number; stops the run naming `what` otherwise.
double number(const ScriptToken& t, const char* what);
/// Stops the run with the usage unless the line has exactly n words.
void wantArgs(const std::vector<ScriptToken>& t, size_t n, const char* usage);
/// The names joined by commas, "none" for none.
std::string names(const std::vector<std::string>& list);

/// The part and field named by "Behaviour.field[.component]" on an object.
struct FieldRef {
    std::vector<InspectedPart> parts;        ///< every part of the object, which part and field point into
    const InspectedPart* part = nullptr;     ///< the named part
    const InspectedField* field = nullptr;   ///< the named field
};

/// The part of an object by its name; stops the run listing the parts it has otherwise.
const InspectedPart& partOf(const std::vector<InspectedPart>& parts, const std::string& partName, GameObject& g);
/// Splits "Part.member" at its first dot; stops the run when it has none.
void splitMember(const std::string& dotted, std::string& part, std::string& member);
/// The part and field named by "Part.field" on an object; stops the run when there is none.
FieldRef fieldOf(GameObject& g, const std::string& dotted);
/// The engine's own parts that a script names in place of an object path: the clock (`Time`) and
/// the graphics (`Graphics`).
bool isEnginePart(const ScriptToken& path);
/// The engine part a path names.
InspectedPart enginePart(Engine& engine, const ScriptToken& path);
/// A field of an engine part: "timeScale" (or "Time.timeScale") of the clock, "level" of the graphics.
FieldRef engineField(Engine& engine, const ScriptToken& path, const std::string& name);
/// A setting's stored value as JSON (0 when it was never written).
json settingJson(const Settings* settings, const std::string& key);
/// Whether `found` stands in relation `op` to the expected words.
bool holds(const json& found, const std::string& op, const std::vector<ScriptToken>& want);

}  // namespace scripting

}  // namespace bk
