#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bk {

void Log::write(LogLevel level, std::string_view line) {
    if (history_.size() >= kHistory) history_.erase(history_.begin(), history_.begin() + kHistory / 2);
    history_.push_back({level, std::string(line)});
    for (auto& s : sinks_) s(level, line);
}

std::vector<std::string> Log::lines(LogLevel minLevel) const {
    std::vector<std::string> out;
    for (auto& e : history_)
        if (e.level >= minLevel) out.push_back(e.text);
    return out;
}

bool Log::contains(std::string_view line) const {
    for (auto& e : history_)
        if (e.text == line) return true;
    return false;
}

std::string floatText(float v) {
    char buf[32];
#ifdef __EMSCRIPTEN__
    // The browser build's C++ library has no to_chars for floats. As it does: the fewest digits
    // that read back, written plain or with an exponent, whichever is shorter (plain on a tie).
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : v < 0 ? "-inf" : "inf";
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(v));
    std::string scientific = buf;
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    std::snprintf(buf, sizeof buf, "%.*f", std::max(0, digits - 1 - exponent), static_cast<double>(v));
    std::string plain = buf;
    // to_chars writes the exponent without a plus sign or leading zeros: 1e+20 reads 1e+20, 1e-07 reads 1e-07.
    return plain.size() <= scientific.size() ? plain : scientific;
#else
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
#endif
}

}  // namespace bk
