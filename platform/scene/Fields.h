#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/scene/Ref.h"

namespace bk {

class GameObject;
struct Template;

/// An argument of an operation called from a script: a number or a string.
using ScriptArg = std::variant<double, std::string>;
/// What an operation hands back to a script, printed as JSON; monostate when it returns nothing.
using ScriptResult = std::variant<std::monostate, double, long long, bool, std::string, Vector3, Quaternion, Color>;

/// Converts a script's number to a field's or argument's type: whole numbers in the type's range
/// for integers, 0 or 1 for true and false, finite values in a float's range for floats. Returns ""
/// or what was wrong ("wants a whole number", "is out of range ..."), the same for fields and calls.
template <class T>
std::string scriptNumberTo(double d, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (d != 0 && d != 1) return "wants true or false";
        out = d != 0;
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::isfinite(d) || d != std::floor(d)) return "wants a whole number";
        // Both bounds are exact as doubles for every integer type up to 32 bits; for 64 bits the
        // upper bound rounds up to 2^63, which is itself out of range, hence the strict test.
        constexpr auto lo = static_cast<double>(std::numeric_limits<T>::min());
        constexpr auto hi = static_cast<double>(std::numeric_limits<T>::max());
        if (d < lo || d >= hi + 1)
            return "is out of range (a whole number from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                   std::to_string(std::numeric_limits<T>::max()) + ")";
        out = static_cast<T>(d);
    } else {
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return "is out of range for a number of the game";
        out = static_cast<T>(d);
    }
    return {};
}

/// What a component shows of itself to scripted runs and the debug view: its fields, read and
/// written in place, and its public operations. Every component lists itself once, in inspect().
class Inspector {
public:
    using FieldPtr = std::variant<float*, int*, bool*, std::string*, Vector3*, Quaternion*, Color*,
                                  Ref<GameObject>*, const Template*>;
    /// One listed field: a pointer to it, or a getter (and maybe a setter) for a computed one.
    struct Field {
        std::string name;
        FieldPtr ptr;
        /// A computed, read-only value (getters such as isPlaying); set instead of ptr.
        std::function<std::variant<double, bool, std::string, Vector3, Color>()> getter;
        /// Writes a computed value (setters such as fieldOfView); may be empty.
        std::function<void(double)> setter;
    };
    /// One listed public operation with its argument kinds.
    struct Operation {
        std::string name;
        size_t arity = 0;
        /// Per argument: true when it takes a string (so "7" reaches it as text), false for a number.
        std::vector<bool> stringArgs;
        /// Runs the operation; returns "" or an error text, and sets `result` to what it returned.
        std::function<std::string(const std::vector<ScriptArg>&, ScriptResult& result)> call;
    };

    template <class T>
    /// Lists a field that scripts read and write in place.
    void field(std::string_view name, T& v) {
        fields_.push_back({std::string(name), FieldPtr(&v), {}, {}});
    }
    /// Lists a template field (read-only: its name).
    void field(std::string_view name, const Template& t) { fields_.push_back({std::string(name), FieldPtr(&t), {}, {}}); }
    /// A value computed on read (and optionally written through a setter).
    template <class G>
    void computed(std::string_view name, G getter, std::function<void(double)> setter = {}) {
        Field f{std::string(name), FieldPtr(static_cast<float*>(nullptr)), {}, std::move(setter)};
        f.getter = [getter]() -> std::variant<double, bool, std::string, Vector3, Color> {
            auto v = getter();
            if constexpr (std::is_same_v<decltype(v), bool>) return v;
            else if constexpr (std::is_arithmetic_v<decltype(v)>) return static_cast<double>(v);
            else return v;
        };
        fields_.push_back(std::move(f));
    }

    /// A public operation, called from scripts by name: op("Damage", &CastleHealth::Damage, this).
    template <class C, class R, class... A>
    void op(std::string_view name, R (C::*m)(A...), C* self) {
        Operation o{std::string(name), sizeof...(A), {std::is_same_v<std::decay_t<A>, std::string>...}, {}};
        o.call = [m, self](const std::vector<ScriptArg>& args, ScriptResult& result) -> std::string {
            result = std::monostate{};
            if (args.size() != sizeof...(A)) return "wants " + std::to_string(sizeof...(A)) + " argument(s)";
            std::string err;
            auto tuple = convert<std::decay_t<A>...>(args, err, std::index_sequence_for<A...>{});
            if (!err.empty()) return err;
            if constexpr (std::is_void_v<R>) std::apply([&](auto&&... a) { (self->*m)(a...); }, tuple);
            else result = toResult(std::apply([&](auto&&... a) { return (self->*m)(a...); }, tuple));
            return {};
        };
        ops_.push_back(std::move(o));
    }

    /// The listed fields, in the order listed.
    const std::vector<Field>& fields() const { return fields_; }
    /// The listed operations, in the order listed.
    const std::vector<Operation>& operations() const { return ops_; }

private:
    template <class T>
    static T convertOne(const ScriptArg& a, std::string& err) {
        T out{};
        if constexpr (std::is_same_v<T, std::string>) {
            if (auto* s = std::get_if<std::string>(&a)) return *s;
            if (err.empty()) err = "wants a string";
        } else if (auto* d = std::get_if<double>(&a)) {
            std::string e = scriptNumberTo(*d, out);
            if (err.empty()) err = e;
        } else if (auto* s = std::get_if<std::string>(&a); std::is_same_v<T, bool> && (*s == "true" || *s == "false")) {
            out = static_cast<T>(*s == "true");
        } else if (err.empty()) {
            err = "wants a number";
        }
        return out;
    }
    template <class V>
    static ScriptResult toResult(const V& v) {
        if constexpr (std::is_same_v<V, bool>) return v;
        else if constexpr (std::is_integral_v<V>) return static_cast<long long>(v);
        else if constexpr (std::is_floating_point_v<V>) return static_cast<double>(v);
        else if constexpr (std::is_constructible_v<ScriptResult, V>) return ScriptResult(v);
        else return std::monostate{};
    }
    template <class... T, size_t... I>
    static std::tuple<T...> convert(const std::vector<ScriptArg>& args, std::string& err, std::index_sequence<I...>) {
        return std::tuple<T...>{convertOne<T>(args[I], err)...};
    }

    std::vector<Field> fields_;
    std::vector<Operation> ops_;
};

}  // namespace bk
