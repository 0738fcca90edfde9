#include "platform/storage/SettingsText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/Log.h"

namespace bk {

namespace {

/// A number's text as a setting: an integer when it has no point and no exponent, else a float.
/// Returns "" or why it cannot be one.
std::string numberValue(std::string_view text, Settings::Value& out) {
    const char* end = text.data() + text.size();
    if (text.find_first_of(".eE") == std::string_view::npos) {
        int i = 0;
        auto r = std::from_chars(text.data(), end, i);
        if (r.ec != std::errc() || r.ptr != end) return std::string(text) + " is outside the range of a whole-number setting";
        out = i;
        return {};
    }
    // The nearest float to the text, so the shortest form written for a float (3.4028235e+38 for
    // the largest) reads back as exactly that float; one that rounds to infinity or to zero from
    // a value that is not zero was never written by the game.
    float f = 0;
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library reads no floats with from_chars; strtof reads the same
    // JSON number text and reports the same overflow and underflow as ERANGE.
    const std::string copy(text);
    char* stop = nullptr;
    errno = 0;
    f = std::strtof(copy.c_str(), &stop);
    const bool bad = errno == ERANGE || stop != copy.c_str() + copy.size();
#else
    auto r = std::from_chars(text.data(), end, f);
    const bool bad = r.ec != std::errc() || r.ptr != end;
#endif
    if (bad || !std::isfinite(f)) return std::string(text) + " is outside the range of a number setting";
    out = f;
    return {};
}

/// A strict reader of JSON text for the settings file: an object whose members are read one by
/// one, and any other value checked and skipped. It never recurses, so no nesting can exhaust
/// the stack, and it reads each number as its text, so no number can overflow it.
class Reader {
public:
    explicit Reader(std::string_view t) : t_(t) {}

    SettingsText read() {
        SettingsText out;
        space();
        if (!at('{')) {
            out.problem = skipValue() && end() ? "it does not hold a JSON object" : "it is not valid JSON";
            return out;
        }
        if (!members(out) || !end()) {
            out = {};
            out.problem = "it is not valid JSON (at byte " + std::to_string(i_) + ")";
        }
        keepLastDamage(out);
        return out;
    }

private:
    /// The members of the object that starts at i_.
    bool members(SettingsText& out) {
        ++i_;
        space();
        if (at('}')) return ++i_, true;
        for (;;) {
            std::string key;
            if (!memberName(&key)) return false;
            space();
            if (at('-') || (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9')) {
                std::string_view raw;
                if (!number(raw)) return false;
                Settings::Value v;
                std::string why = numberValue(raw, v);
                if (!why.empty()) drop(out, key, why);
                else out.values[key] = v;
            } else {
                if (!skipValue()) return false;
                drop(out, key, "is not a number");
            }
            space();
            if (at(',')) {
                ++i_;
                continue;
            }
            if (!at('}')) return false;
            ++i_;
            return true;
        }
    }
    static void drop(SettingsText& out, const std::string& key, const std::string& why) {
        out.values.erase(key);
        out.damaged.emplace_back(key, why);
    }
    /// A key given again later counts as it was given last: drops the damage of keys that were
    /// read well in the end, and all but the last damage of each key.
    static void keepLastDamage(SettingsText& out) {
        std::set<std::string> seen;
        std::vector<std::pair<std::string, std::string>> kept;
        for (auto it = out.damaged.rbegin(); it != out.damaged.rend(); ++it)
            if (!out.values.count(it->first) && seen.insert(it->first).second) kept.push_back(std::move(*it));
        out.damaged.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
    }
    bool at(char c) const { return i_ < t_.size() && t_[i_] == c; }
    void space() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    /// Only white space is left.
    bool end() {
        space();
        return i_ == t_.size();
    }
    bool digits() {
        size_t from = i_;
        while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
        return i_ > from;
    }
    /// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool number(std::string_view& raw) {
        size_t from = i_;
        if (at('-')) ++i_;
        if (at('0')) ++i_;
        else if (!digits()) return false;
        if (at('.')) {
            ++i_;
            if (!digits()) return false;
        }
        if (at('e') || at('E')) {
            ++i_;
            if (at('+') || at('-')) ++i_;
            if (!digits()) return false;
        }
        raw = t_.substr(from, i_ - from);
        return true;
    }
    int hex4() {
        if (i_ + 4 > t_.size()) return -1;
        int v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = t_[i_++];
            int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (d < 0) return -1;
            v = v * 16 + d;
        }
        return v;
    }
    static void utf8(std::string& out, uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    /// Length of the well-formed UTF-8 sequence at i_ (1 to 4), or 0.
    size_t utf8Length() const {
        auto b = [&](size_t k) { return i_ + k < t_.size() ? static_cast<unsigned char>(t_[i_ + k]) : 0u; };
        auto cont = [&](size_t k) { return (b(k) & 0xC0) == 0x80; };
        unsigned c = b(0);
        if (c < 0x80) return 1;
        if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
        if (c >= 0xE0 && c <= 0xEF) {
            if (!cont(1) || !cont(2)) return 0;
            if ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) > 0x9F)) return 0;  // overlong, surrogate
            return 3;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            if (!cont(1) || !cont(2) || !cont(3)) return 0;
            if ((c == 0xF0 && b(1) < 0x90) || (c == 0xF4 && b(1) > 0x8F)) return 0;  // overlong, past U+10FFFF
            return 4;
        }
        return 0;
    }
    /// A string at i_, decoded into *out when given.
    bool string(std::string* out) {
        if (!at('"')) return false;
        ++i_;
        while (i_ < t_.size()) {
            auto c = static_cast<unsigned char>(t_[i_]);
            if (c == '"') {
                ++i_;
                return true;
            }
            if (c < 0x20) return false;
            if (c != '\\') {
                size_t n = utf8Length();
                if (n == 0) return false;
                if (out) out->append(t_.substr(i_, n));
                i_ += n;
                continue;
            }
            if (++i_ >= t_.size()) return false;
            char e = t_[i_++];
            char plain = e == '"' ? '"' : e == '\\' ? '\\' : e == '/' ? '/' : e == 'b' ? '\b' : e == 'f' ? '\f'
                       : e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : 0;
            if (plain) {
                if (out) *out += plain;
                continue;
            }
            if (e != 'u') return false;
            int hi = hex4();
            if (hi < 0) return false;
            uint32_t cp = static_cast<uint32_t>(hi);
            if (hi >= 0xD800 && hi <= 0xDBFF) {  // a surrogate pair
                if (!at('\\') || i_ + 1 >= t_.size() || t_[i_ + 1] != 'u') return false;
                i_ += 2;
                int lo = hex4();
                if (lo < 0xDC00 || lo > 0xDFFF) return false;
                cp = 0x10000 + ((static_cast<uint32_t>(hi) - 0xD800) << 10) + (static_cast<uint32_t>(lo) - 0xDC00);
            } else if (hi >= 0xDC00 && hi <= 0xDFFF) {
                return false;
            }
            if (out) utf8(*out, cp);
        }
        return false;
    }
    bool literal(std::string_view word) {
        if (t_.substr(i_, word.size()) != word) return false;
        i_ += word.size();
        return true;
    }
    bool scalar() {
        std::string_view raw;
        if (at('"')) return string(nullptr);
        if (at('t')) return literal("true");
        if (at('f')) return literal("false");
        if (at('n')) return literal("null");
        return number(raw);
    }
    /// Checks and passes over one value of any kind, nested or not, with a stack of its own.
    bool skipValue() {
        std::string open;   // '{' or '[' for every container not yet closed
        for (;;) {
            space();
            if (at('{') || at('[')) {
                char c = t_[i_++];
                space();
                if (at(c == '{' ? '}' : ']')) {
                    ++i_;
                } else {
                    open += c;
                    if (c == '{' && !memberName()) return false;
                    continue;
                }
            } else if (!scalar()) {
                return false;
            }
            // After a value: close what ends here, then a comma leads to the next value.
            for (;;) {
                if (open.empty()) return true;
                space();
                if (at(',')) {
                    ++i_;
                    if (open.back() == '{' && !memberName()) return false;
                    break;
                }
                if (at(open.back() == '{' ? '}' : ']')) {
                    ++i_;
                    open.pop_back();
                    continue;
                }
                return false;
            }
        }
    }
    bool memberName(std::string* key = nullptr) {
        space();
        if (!string(key)) return false;
        space();
        if (!at(':')) return false;
        ++i_;
        return true;
    }

    std::string_view t_;
    size_t i_ = 0;
};

}  // namespace

SettingsText parseSettingsText(std::string_view text) {
    // Editors that save UTF-8 may put a byte-order mark first; it is no part of the JSON.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    return Reader(text).read();
}

std::string settingsText(const std::map<std::string, Settings::Value>& values) {
    std::string text = "{";
    bool first = true;
    for (auto& [key, v] : values) {
        std::string number;
        if (auto* i = std::get_if<int>(&v)) {
            number = std::to_string(*i);
        } else {
            float f = std::get<float>(v);
            if (!std::isfinite(f)) continue;
            number = floatText(f);
            if (number.find_first_of(".e") == std::string::npos) number += ".0";  // "2.0" stays a float
        }
        text += first ? "\n  " : ",\n  ";
        first = false;
        text += nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ": " + number;
    }
    text += first ? "}\n" : "\n}\n";
    return text;
}

}  // namespace bk
