#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"
#include "platform/script/ScriptLine.h"

namespace bk {

class QualitySettings;

class Component;
class GameObject;
class Scene;
class Time;
struct RenderStats;

/// One readable (and maybe writable) value of an inspected part: "fieldOfView", "position",
/// or a component of a vector or colour such as "position.x" or "color.a".
struct InspectedField {
    /// Its name within the part ("position.x").
    std::string name;
    /// Reads it as JSON.
    std::function<nlohmann::ordered_json()> get;
    /// Writes the value from script words; returns "" or what was wrong. Empty when read-only.
    std::function<std::string(const std::vector<ScriptToken>&)> set;
    bool component = false;   ///< a component of another field ("position.x"), left out of whole-part prints
};

/// The fields and operations of one part of an object: "GameObject", "Transform", or a component
/// by its type name ("Camera", "Shoot"; a second one of the same type is "AudioSource[1]").
struct InspectedPart {
    std::string name;                                ///< "GameObject", "Transform" or the type name
    std::vector<InspectedField> fields;              ///< in the order the part lists them
    std::vector<Inspector::Operation> operations;    ///< its public operations

    /// The field of this name, or null.
    const InspectedField* findField(std::string_view n) const;
    /// The operation of this name, or null.
    const Inspector::Operation* findOperation(std::string_view n) const;
    /// Every field (not the per-component ones) as a JSON object.
    nlohmann::ordered_json toJson() const;
};

/// Everything a script can see of an object, in order: GameObject, Transform, then its components.
std::vector<InspectedPart> inspectObject(GameObject& g);
/// The part of that name, or null.
const InspectedPart* findPart(const std::vector<InspectedPart>& parts, std::string_view name);
/// The whole object as JSON: {"path": ..., "GameObject": {...}, "Transform": {...}, ...}.
nlohmann::ordered_json objectJson(GameObject& g);
/// The scene's hierarchy: [{"name", "tag", "active", "components", "children"}, ...].
nlohmann::ordered_json treeJson(const Scene& scene);

/// A float as JSON, printed in its shortest form that reads back the same ("0.8").
nlohmann::ordered_json floatJson(float v);
/// What an operation returned, as JSON (null when it returned nothing).
nlohmann::ordered_json resultJson(const ScriptResult& r);

/// The engine's clock as a part of its own: timeScale and fixedDeltaTime can be written, the
/// frame's times and the frame count read.
InspectedPart timePart(Time& time);
/// The graphics as a read-only part of its own: `level` is the quality level in effect (0 to 5),
/// `expensiveLevel` the level whose multisampling and shading are in effect, `drawCalls` and
/// `triangles` what the last drawn frame handed to the driver (0 in a headless run, which draws
/// nothing).
InspectedPart graphicsPart(const QualitySettings& quality, const RenderStats& drawn);

/// The object at a "/"-separated path of names, active or not. A name may end in "#N" for the
/// N-th child (or root) of that name, counting from 1 ("SpawnU/Vilager(Clone)#2"); without it the
/// first object of that name under which the rest of the path exists. Null when there is none.
GameObject* findObject(const Scene& scene, std::string_view path);
/// The path that findObject reads back as this object: "#N" after every name that an earlier
/// sibling (or root) has too.
std::string objectPath(const GameObject& g);

}  // namespace bk
