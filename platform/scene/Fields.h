#pragma once
#include <functional>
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

/// What a component shows of itself to scripted runs and the debug view: its fields, read and
/// written in place, and its public operations. Every component lists itself once, in inspect().
class Inspector {
public:
    using FieldPtr = std::variant<float*, int*, bool*, std::string*, Vector3*, Quaternion*, Color*,
                                  Ref<GameObject>*, const Template*>;
    struct Field {
        std::string name;
        FieldPtr ptr;
        /// A computed, read-only value (getters such as isPlaying); set instead of ptr.
        std::function<std::variant<double, bool, std::string, Vector3, Color>()> getter;
        /// Writes a computed value (setters such as fieldOfView); may be empty.
        std::function<void(double)> setter;
    };
    struct Operation {
        std::string name;
        size_t arity = 0;
        /// Per argument: true when it takes a string (so "7" reaches it as text), false for a number.
        std::vector<bool> stringArgs;
        std::function<std::string(const std::vector<ScriptArg>&)> call;  ///< returns "" or an error text
    };

    template <class T>
    void field(std::string_view name, T& v) {
        fields_.push_back({std::string(name), FieldPtr(&v), {}, {}});
    }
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
        o.call = [m, self](const std::vector<ScriptArg>& args) -> std::string {
            if (args.size() != sizeof...(A)) return "wants " + std::to_string(sizeof...(A)) + " argument(s)";
            std::string err;
            auto tuple = convert<std::decay_t<A>...>(args, err, std::index_sequence_for<A...>{});
            if (!err.empty()) return err;
            std::apply([&](auto&&... a) { (self->*m)(a...); }, tuple);
            return {};
        };
        ops_.push_back(std::move(o));
    }

    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Operation>& operations() const { return ops_; }

private:
    template <class T>
    static T convertOne(const ScriptArg& a, std::string& err) {
        if constexpr (std::is_same_v<T, std::string>) {
            if (auto* s = std::get_if<std::string>(&a)) return *s;
            err = "wants a string";
            return {};
        } else {
            if (auto* d = std::get_if<double>(&a)) return static_cast<T>(*d);
            err = "wants a number";
            return {};
        }
    }
    template <class... T, size_t... I>
    static std::tuple<T...> convert(const std::vector<ScriptArg>& args, std::string& err, std::index_sequence<I...>) {
        return std::tuple<T...>{convertOne<T>(args[I], err)...};
    }

    std::vector<Field> fields_;
    std::vector<Operation> ops_;
};

}  // namespace bk
