/*
 * Cuts one script line into words and reads single words as numbers. The splitter marks quoted
 * words, and the number reader refuses them, so "12" in quotes stays text.
 */
#include "platform/script/ScriptLine.h"

#include <cmath>
#include <cstdlib>

namespace bk {

bool splitScriptLine(std::string_view line, std::vector<ScriptToken>& out, std::string& error) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // Reached only where a word would start, so the # in Clone#2 stays part of its word.
            break;
        } else if (c == '"') {
            ScriptToken t{{}, true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) d = line[i++];
                t.text += d;
            }
            if (!closed) {
                error = "unclosed double quote";
                return false;
            }
            out.push_back(std::move(t));
        } else {
            ScriptToken t;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
            out.push_back(std::move(t));
        }
    }
    return true;
}

bool parseScriptNumber(const ScriptToken& t, double& out) {
    if (t.quoted || t.text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(t.text.c_str(), &end);
    // The whole word must be used up, so 12px fails; isfinite turns away inf, nan and 1e999.
    return end == t.text.c_str() + t.text.size() && std::isfinite(out);
}

}  // namespace bk
