#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace bk {

/// Sends the log to the terminal: info, warnings and errors to stderr always; the game's debug
/// lines only when `debugLines` is set (--debug-log), to stderr as well so that a scripted run's
/// stdout stays pure JSON. A non-empty `debugFilter` keeps only the debug lines that contain it.
inline void attachTerminalLog(Log& log, bool debugLines, std::string debugFilter = {}) {
    log.addSink([debugLines, debugFilter](LogLevel level, std::string_view line) {
        const char* prefix = "";
        switch (level) {
            case LogLevel::Debug:
                if (!debugLines || line.find(debugFilter) == std::string_view::npos) return;
                prefix = "debug: ";
                break;
            case LogLevel::Info: break;
            case LogLevel::Warning: prefix = "warning: "; break;
            case LogLevel::Error: prefix = "error: "; break;
        }
        std::string text = std::string("bowkeep: ") + prefix + std::string(line) + "\n";
        std::fputs(text.c_str(), stderr);
    });
}

}  // namespace bk
