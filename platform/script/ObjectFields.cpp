/*
 * Turns a game object, the clock or the graphics figures into lists of named fields, each a pair
 * of closures that read a value as JSON and write it from script words. Inspecting an object
 * builds these lists afresh, and the JSON dumps are made by running their getters. The closures
 * keep raw pointers to the live object, so a list shows current values and may be used only while
 * that object exists. A write returns an empty string on success or the text of what was wrong.
 * The path functions work as a pair: both number namesakes in sibling order and skip destroyed
 * ones, so a path that is printed leads back to its object.
 */
#include "platform/script/ObjectFields.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/scene/QualitySettings.h"
#include "platform/scene/RenderStats.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"

namespace bk {

// Goes through the float's text instead of widening it: 0.8f cast to double would print as
// 0.800000011920929, while the text "0.8" read by strtod gives the double nearest to 0.8.
nlohmann::ordered_json floatJson(float v) {
    // JSON has no infinity or NaN, so both read as null.
    if (!std::isfinite(v)) return nullptr;
    if (v == 0) v = 0;  // no "-0.0" for angles that read back as 0
    return std::strtod(floatText(v).c_str(), nullptr);
}

namespace {

using json = nlohmann::ordered_json;
using Tokens = std::vector<ScriptToken>;

json toJson(float v) { return floatJson(v); }
json toJson(int v) { return v; }
json toJson(bool v) { return v; }
json toJson(const std::string& v) { return v; }
json toJson(Vector3 v) { return {{"x", floatJson(v.x)}, {"y", floatJson(v.y)}, {"z", floatJson(v.z)}}; }
json toJson(Quaternion q) {
    return {{"x", floatJson(q.x)}, {"y", floatJson(q.y)}, {"z", floatJson(q.z)}, {"w", floatJson(q.w)}};
}
json toJson(Color c) { return {{"r", floatJson(c.r)}, {"g", floatJson(c.g)}, {"b", floatJson(c.b)}, {"a", floatJson(c.a)}}; }
json toJson(const Ref<GameObject>& r) {
    if (GameObject* g = r.get()) return objectPath(*g);
    return nullptr;
}

// Reads exactly n numbers and returns an empty string on success. Results are written as they are
// read, so a failure at the third word leaves the first two already in out; callers therefore pass
// scratch storage and copy it only on success.
std::string parseNumbers(const Tokens& t, size_t n, float* out) {
    if (t.size() != n) return "wants " + std::to_string(n) + " number(s)";
    for (size_t i = 0; i < n; ++i) {
        double d;
        if (!parseScriptNumber(t[i], d)) return "\"" + t[i].text + "\" is not a number";
        if (std::string e = scriptNumberTo(d, out[i]); !e.empty()) return e;
    }
    return {};
}
std::string parse(const Tokens& t, float& v) { return parseNumbers(t, 1, &v); }
// The word is read as a double first; scriptNumberTo then decides whether it fits an int, and its
// message is handed on unchanged.
std::string parse(const Tokens& t, int& v) {
    double d;
    if (t.size() != 1 || !parseScriptNumber(t[0], d)) return "wants a whole number";
    return scriptNumberTo(d, v);
}
std::string parse(const Tokens& t, bool& v) {
    // Only the bare words count: a quoted "true" is text, and the comparison is exact, so "True"
    // and "1.0" are refused too.
    if (t.size() == 1 && !t[0].quoted && (t[0].text == "true" || t[0].text == "1")) v = true;
    else if (t.size() == 1 && !t[0].quoted && (t[0].text == "false" || t[0].text == "0")) v = false;
    else return "wants true or false";
    return {};
}
// The quotes matter only for grouping: a text with spaces has to arrive as a single token.
std::string parse(const Tokens& t, std::string& v) {
    if (t.size() != 1) return "wants one word or a \"quoted text\"";
    v = t[0].text;
    return {};
}
// The numbers land in a local array first, so v keeps its old value when one of them is bad.
std::string parse(const Tokens& t, Vector3& v) {
    float f[3];
    std::string e = parseNumbers(t, 3, f);
    if (e.empty()) v = {f[0], f[1], f[2]};
    return e;
}
// Takes x, y, z, w in that order without normalising; Transform::setLocalRotation does that for
// the local rotation.
std::string parse(const Tokens& t, Quaternion& q) {
    float f[4];
    std::string e = parseNumbers(t, 4, f);
    if (e.empty()) q = Quaternion{f[0], f[1], f[2], f[3]};
    return e;
}
std::string parse(const Tokens& t, Color& c) {
    float f[4];
    std::string e = parseNumbers(t, 4, f);
    if (e.empty()) c = {f[0], f[1], f[2], f[3]};
    return e;
}

// Names and addresses a composite's components. In each specialisation names[i] must belong to
// at(v, i), since addField walks both with one index; an index past the end would give the last
// component.
template <class T>
struct Parts;
template <>
struct Parts<Vector3> {
    static constexpr const char* names[] = {"x", "y", "z"};
    static float* at(Vector3& v, size_t i) { return i == 0 ? &v.x : i == 1 ? &v.y : &v.z; }
};
template <>
struct Parts<Quaternion> {
    static constexpr const char* names[] = {"x", "y", "z", "w"};
    static float* at(Quaternion& q, size_t i) { return i == 0 ? &q.x : i == 1 ? &q.y : i == 2 ? &q.z : &q.w; }
};
template <>
struct Parts<Color> {
    static constexpr const char* names[] = {"r", "g", "b", "a"};
    static float* at(Color& c, size_t i) { return i == 0 ? &c.r : i == 1 ? &c.g : i == 2 ? &c.b : &c.a; }
};

// True for the types that have a Parts specialisation. A new composite type needs both, or
// addField gives it no component fields.
template <class T>
constexpr bool kComposite = std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>;

/// Adds a typed field (and, for vectors and colours, one field per component).
template <class T>
void addField(InspectedPart& part, const std::string& name, std::function<T()> get, std::function<void(T)> set) {
    InspectedField f{name, [get] { return toJson(get()); }, {}};
    // An empty set leaves f.set empty too, which is how a field is marked read-only.
    if (set)
        f.set = [set](const Tokens& t) {
            // Parses into a fresh value and calls set only on success, so a bad line never reaches
            // the object.
            T v{};
            std::string e = parse(t, v);
            if (e.empty()) set(v);
            return e;
        };
    // The whole value is listed before its components. Moving f is fine for the code below because
    // the closures hold their own copies of get and set.
    part.fields.push_back(std::move(f));
    if constexpr (kComposite<T>) {
        size_t i = 0;
        for (const char* comp : Parts<T>::names) {
            // The trailing true marks it as a component, so InspectedPart::toJson leaves it out
            // and the value isn't printed twice.
            InspectedField c{name + "." + comp, [get, i] {
                                 T v = get();
                                 return floatJson(*Parts<T>::at(v, i));
                             }, {}, true};
            if (set)
                c.set = [get, set, i](const Tokens& t) {
                    // A component is written by reading the whole value, changing one number and
                    // setting the whole again: "position.x" to 5 on (1, 2, 3) sets (5, 2, 3). The
                    // setter's own rules still apply, so localRotation.x set to 1 on (0, 0, 0, 1)
                    // is stored normalised, as about (0.707, 0, 0, 0.707).
                    T v = get();
                    std::string e = parse(t, *Parts<T>::at(v, i));
                    if (e.empty()) set(v);
                    return e;
                };
            part.fields.push_back(std::move(c));
            ++i;
        }
    }
}

// Reads and writes the variable in place, with no setter to notice the change. The variable must
// outlive the part.
template <class T>
void addPointer(InspectedPart& part, const std::string& name, T* p) {
    addField<T>(part, name, [p] { return *p; }, [p](T v) { *p = v; });
}

// Adds a field that a component listed, either computed through a getter or held as a pointer to a
// variable. The getter is looked at first, and with one present the pointer is not used.
void addInspectorField(InspectedPart& part, const Inspector::Field& f) {
    if (f.getter) {
        auto getter = f.getter;
        InspectedField out{f.name, [getter] { return std::visit([](const auto& v) -> json {
                                                  using V = std::decay_t<decltype(v)>;
                                                  // A double goes in directly: toJson has no overload
                                                  // for it, and the call would be ambiguous between
                                                  // float, int and bool.
                                                  if constexpr (std::is_same_v<V, double>) return v;
                                                  else return toJson(v);
                                              }, getter()); }, {}};
        if (f.setter) {
            auto setter = f.setter;
            out.set = [setter](const Tokens& t) -> std::string {
                double d;
                if (t.size() == 1 && parseScriptNumber(t[0], d)) {
                    // The float is only a trial conversion: a number that scriptNumberTo refuses
                    // as a float is refused here, but the setter receives the unrounded double.
                    float f;
                    if (std::string e = scriptNumberTo(d, f); !e.empty()) return e;
                    setter(d);
                    return {};
                }
                bool b;
                // Reached when the words are not a single number, so that "true" and "false" can
                // be passed on as 1.0 and 0.0.
                if (parse(t, b).empty()) {
                    setter(b ? 1.0 : 0.0);
                    return {};
                }
                return "wants a number";
            };
        }
        // Computed vectors and colours can be read by component too.
        auto sample = getter();
        // The kind of value is settled once from this sample, so the getter already runs while the
        // part is being built, and runs again below for a composite.
        bool composite = std::holds_alternative<Vector3>(sample) || std::holds_alternative<Color>(sample);
        // Pushed as a copy because out.get is still needed for the component fields.
        part.fields.push_back(out);
        if (composite) {
            // Keep the sample alive while its items are walked: a range over a temporary's items dangles.
            json components = out.get();
            for (auto& item : components.items()) {
                auto whole = out.get;
                std::string key = item.key();
                // Each component read runs the whole getter and picks one key from its result. No
                // setter is given, so components stay read-only even where the whole value can be
                // written.
                part.fields.push_back({f.name + "." + key, [whole, key] { return whole()[key]; }, {}, true});
            }
        }
        return;
    }
    // The pointer's type picks the field's form: templates and object references are read-only and
    // shown by name or path, while the rest become fields written in place.
    std::visit(
        [&](auto* p) {
            using P = std::remove_const_t<std::remove_pointer_t<decltype(p)>>;
            if constexpr (std::is_same_v<P, Template>) {
                const Template* t = p;
                part.fields.push_back({f.name, [t] { return json(t->name); }, {}});
            } else if constexpr (std::is_same_v<P, Ref<GameObject>>) {
                Ref<GameObject>* r = p;
                part.fields.push_back({f.name, [r] { return toJson(*r); }, {}});
            } else {
                addPointer<P>(part, f.name, p);
            }
        },
        f.ptr);
}

/// Where a UI element is on the screen: x, y (its top left corner), width and height in window
/// pixels, read as a whole or by part ("screenRect.width").
void addScreenRect(InspectedPart& part, GameObject& g) {
    GameObject* o = &g;
    auto rect = [o] {
        // The screen size is asked for on each read, so the rectangle follows a change of window
        // size.
        const Screen& s = o->scene().services().input.screen();
        Rect r = UiSystem::screenRectOf(*o, static_cast<float>(s.width), static_cast<float>(s.height));
        return json{{"x", floatJson(r.x)}, {"y", floatJson(r.y)}, {"width", floatJson(r.w)}, {"height", floatJson(r.h)}};
    };
    part.fields.push_back({"screenRect", rect, {}});
    // Capturing key as a bare pointer works because it points at a string literal, which lasts as
    // long as the program.
    for (const char* key : {"x", "y", "width", "height"})
        part.fields.push_back({std::string("screenRect.") + key, [rect, key] { return rect()[key]; }, {}, true});
}

InspectedPart gameObjectPart(GameObject& g) {
    InspectedPart part{"GameObject", {}, {}};
    GameObject* o = &g;
    addField<bool>(part, "active", [o] { return o->activeSelf(); }, [o](bool a) { o->setActive(a); });
    // Read-only: it is written through "active", here or on an ancestor.
    addField<bool>(part, "activeInHierarchy", [o] { return o->activeInHierarchy(); }, {});
    addField<std::string>(part, "name", [o] { return o->name(); }, [o](std::string n) { o->setName(std::move(n)); });
    addField<std::string>(part, "tag", [o] { return o->tag(); }, [o](std::string t) { o->setTag(std::move(t)); });
    addField<int>(part, "layer", [o] { return o->layer; }, [o](int l) { o->layer = l; });
    return part;
}

// Writes go through Transform's setters and not straight to its values, because the setters take
// the new change number that makes kept world values be worked out again.
InspectedPart transformPart(GameObject& g) {
    InspectedPart part{"Transform", {}, {}};
    Transform* t = &g.transform();
    addField<Vector3>(part, "position", [t] { return t->position(); }, [t](Vector3 v) { t->setPosition(v); });
    addField<Vector3>(part, "eulerAngles", [t] { return t->eulerAngles(); }, [t](Vector3 v) { t->setEulerAngles(v); });
    addField<Quaternion>(part, "rotation", [t] { return t->rotation(); }, [t](Quaternion q) { t->setRotation(q); });
    addField<Vector3>(part, "localPosition", [t] { return t->localPosition(); }, [t](Vector3 v) { t->setLocalPosition(v); });
    addField<Vector3>(part, "localEulerAngles", [t] { return t->localEulerAngles(); },
                      [t](Vector3 v) { t->setLocalEulerAngles(v); });
    addField<Quaternion>(part, "localRotation", [t] { return t->localRotation(); },
                         [t](Quaternion q) { t->setLocalRotation(q); });
    addField<Vector3>(part, "localScale", [t] { return t->localScale(); }, [t](Vector3 v) { t->setLocalScale(v); });
    // Read-only, since Transform has no setter for the world scale.
    addField<Vector3>(part, "lossyScale", [t] { return t->lossyScale(); }, {});
    return part;
}

}  // namespace

// Picks the JSON form by the type held. Doubles keep their full precision instead of passing
// through floatJson, and a non-finite one becomes null.
nlohmann::ordered_json resultJson(const ScriptResult& r) {
    return std::visit(
        [](const auto& v) -> json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) return nullptr;
            else if constexpr (std::is_same_v<V, double>) return std::isfinite(v) ? json(v) : json(nullptr);
            else if constexpr (std::is_same_v<V, long long> || std::is_same_v<V, bool> || std::is_same_v<V, std::string>) return v;
            else return toJson(v);
        },
        r);
}

InspectedPart timePart(Time& time) {
    InspectedPart part{"Time", {}, {}};
    Time* t = &time;
    addField<float>(part, "timeScale", [t] { return t->timeScale(); }, [t](float s) { t->setTimeScale(s); });
    addField<float>(part, "fixedDeltaTime", [t] { return t->fixedDeltaTime(); }, [t](float s) { t->setFixedDeltaTime(s); });
    addField<float>(part, "deltaTime", [t] { return t->deltaTime(); }, {});
    addField<float>(part, "unscaledDeltaTime", [t] { return t->unscaledDeltaTime(); }, {});
    addField<float>(part, "time", [t] { return t->time(); }, {});
    addField<float>(part, "unscaledTime", [t] { return t->unscaledTime(); }, {});
    // Pushed by hand so the count keeps its own integer type instead of being converted to the int
    // of addField.
    part.fields.push_back({"frameCount", [t] { return json(t->frameCount()); }, {}});
    return part;
}

// Keeps the addresses of both arguments, so they must outlive the part; its values are read when
// asked for, not when it is built.
InspectedPart graphicsPart(const QualitySettings& quality, const RenderStats& drawn) {
    InspectedPart part{"Graphics", {}, {}};
    const QualitySettings* q = &quality;
    const RenderStats* d = &drawn;
    addField<int>(part, "level", [q] { return q->level(); }, {});
    addField<int>(part, "expensiveLevel", [q] { return q->expensiveLevel(); }, {});
    addField<int>(part, "drawCalls", [d] { return d->drawCalls; }, {});
    part.fields.push_back({"triangles", [d] { return json(d->triangles); }, {}});
    return part;
}

namespace {

/// "Name#3" -> ("Name", 3); a name without a valid index -> (name, 0).
std::pair<std::string_view, int> splitIndex(std::string_view part) {
    // The last '#' counts, so "a#b#2" is the second object named "a#b".
    size_t hash = part.rfind('#');
    // At most six digits may follow the '#', which keeps n at 999999 or less and the sum below
    // from overflowing. Otherwise the whole text is taken as a name.
    if (hash == std::string_view::npos || hash + 1 == part.size() || part.size() - hash > 7) return {part, 0};
    int n = 0;
    for (char c : part.substr(hash + 1)) {
        if (c < '0' || c > '9') return {part, 0};
        n = n * 10 + (c - '0');
    }
    // Counting starts at 1, so "Box#0" is looked up as an object with that very name.
    if (n < 1) return {part, 0};
    return {part.substr(0, hash), n};
}

/// Resolves the rest of a path below one of `candidates`.
GameObject* resolve(const std::vector<GameObject*>& candidates, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // For "A/B#2/C" the part is "A" and the rest "B#2/C", which the recursive call splits again.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto [name, index] = splitIndex(part);
    int seen = 0;
    for (GameObject* g : candidates) {
        // Destroyed objects are left out of the count, as in objectPath; the two must agree or the
        // numbers would point at different objects.
        if (g->isDestroyed() || g->name() != name) continue;
        ++seen;
        if (index > 0 && seen != index) continue;
        if (slash == std::string_view::npos) return g;
        // Without a number a dead end is not final: if only the second of two "Room" objects has a
        // "Door", "Room/Door" fails under the first and is found under the second.
        if (GameObject* hit = resolve(g->children(), rest)) return hit;
        // A number names one object, so when the rest isn't below it no other namesake is tried.
        if (index > 0) return nullptr;
    }
    return nullptr;
}

}  // namespace

GameObject* findObject(const Scene& scene, std::string_view path) {
    // Otherwise the empty text would be searched for as the name of a root.
    if (path.empty()) return nullptr;
    return resolve(scene.roots(), path);
}

// Builds the path from the object upwards, calling itself for the parent until it reaches a root.
std::string objectPath(const GameObject& g) {
    std::vector<GameObject*> siblings = g.parent() ? g.parent()->children() : g.scene().roots();
    // same counts the live namesakes so far, and index keeps the count at g itself. It stays 0
    // when g is destroyed, which then gets no number.
    int index = 0, same = 0;
    for (GameObject* s : siblings) {
        if (s->isDestroyed() || s->name() != g.name()) continue;
        ++same;
        if (s == &g) index = same;
    }
    // The second "Box" becomes "Box#2", while the first stays "Box" because findObject tries it
    // first anyway.
    std::string name = index > 1 ? g.name() + "#" + std::to_string(index) : g.name();
    return g.parent() ? objectPath(*g.parent()) + "/" + name : name;
}

// The pointer leads into fields, so it holds only while the part exists and its list isn't
// changed. With equal names the first one wins.
const InspectedField* InspectedPart::findField(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const Inspector::Operation* InspectedPart::findOperation(std::string_view n) const {
    for (auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

nlohmann::ordered_json InspectedPart::toJson() const {
    // The ordered JSON type keeps the fields in the order they were added.
    json out = json::object();
    for (auto& f : fields)
        if (!f.component) out[f.name] = f.get();
    return out;
}

// Components come in their own order, and each fills an Inspector with its fields and operations,
// which are then converted.
std::vector<InspectedPart> inspectObject(GameObject& g) {
    std::vector<InspectedPart> parts;
    parts.push_back(gameObjectPart(g));
    parts.push_back(transformPart(g));
    for (auto& c : g.components()) {
        if (c->isDestroyed()) continue;
        std::string type(c->typeName());
        int same = 0;
        // Counts earlier parts of this type to number the new one: three AudioSource components
        // become "AudioSource", "AudioSource[1]" and "AudioSource[2]". Including the bracket in
        // the prefix keeps a longer type name with the same start from being counted.
        for (auto& p : parts)
            if (p.name == type || p.name.rfind(type + "[", 0) == 0) ++same;
        InspectedPart part{same == 0 ? type : type + "[" + std::to_string(same) + "]", {}, {}};
        Inspector in;
        c->inspect(in);
        for (auto& f : in.fields()) addInspectorField(part, f);
        // A component that lists its own "enabled" keeps it; adding another would make a second
        // field of that name, which findField would never reach.
        if (!part.findField("enabled")) {
            Component* comp = c.get();
            addField<bool>(part, "enabled", [comp] { return comp->enabled(); }, [comp](bool e) { comp->setEnabled(e); });
        }
        if (dynamic_cast<RectTransform*>(c.get())) addScreenRect(part, g);
        // Copied into the part, since the Inspector ends with this pass of the loop.
        part.operations = in.operations();
        parts.push_back(std::move(part));
    }
    return parts;
}

// The result points into parts, so the caller must keep that vector alive while using it.
const InspectedPart* findPart(const std::vector<InspectedPart>& parts, std::string_view name) {
    for (auto& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

nlohmann::ordered_json objectJson(GameObject& g) {
    json out = json::object();
    out["path"] = objectPath(g);
    for (auto& p : inspectObject(g)) out[p.name] = p.toJson();
    return out;
}

namespace {
// Describes an object and, by recursion, its live descendants. Inactive objects are included, with
// their state in the two active flags.
json nodeJson(const GameObject& g) {
    json comps = json::array();
    // Plain type names without numbers: two components of one type appear as the same name twice.
    for (auto& c : g.components())
        if (!c->isDestroyed()) comps.push_back(std::string(c->typeName()));
    json children = json::array();
    for (GameObject* ch : g.children())
        if (!ch->isDestroyed()) children.push_back(nodeJson(*ch));
    json out = {{"name", g.name()}, {"tag", g.tag()}, {"active", g.activeSelf()},
                {"activeInHierarchy", g.activeInHierarchy()}, {"components", comps}};
    // Leaves have no "children" key at all, rather than an empty list.
    if (!children.empty()) out["children"] = children;
    return out;
}
}  // namespace

// Gives one node per root in the scene's order, and an empty array for a scene with no roots.
nlohmann::ordered_json treeJson(const Scene& scene) {
    json out = json::array();
    for (GameObject* g : scene.roots()) out.push_back(nodeJson(*g));
    return out;
}

}  // namespace bk
