#include "platform/core/Log.h"

#include <charconv>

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
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace bk
