#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bk {

/// One word of a script line; `quoted` when it was written in double quotes (then it is always a
/// string, even when it looks like a number).
struct ScriptToken {
    std::string text;      ///< the word, without its quotes and escapes
    bool quoted = false;   ///< it was written in double quotes (a text, never a number or keyword)
};

/// Splits a script line into words at spaces and tabs; "double quotes" keep spaces, \" and \\ escape
/// inside them, and an unquoted # starts a comment. Returns false with `error` set on an unclosed quote.
bool splitScriptLine(std::string_view line, std::vector<ScriptToken>& out, std::string& error);

/// Reads a whole token as a number ("12", "-0.5", "1e3"); false when it is not one.
bool parseScriptNumber(const ScriptToken& t, double& out);

}  // namespace bk
