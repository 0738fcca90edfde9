#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

/// A line's weight: the game's trace, then lines for players and maintainers.
enum class LogLevel { Debug, Info, Warning, Error };

/// The engine's log. Debug lines are the game's own trace (kept out of the terminal unless asked);
/// info, warnings and errors are for players and maintainers. Every line is kept in a bounded
/// history that tests read, and passed to the sinks.
class Log {
public:
    /// Receives every line with its level (the terminal, a test).
    using Sink = std::function<void(LogLevel, std::string_view)>;

    /// Writes a line of the game's trace.
    void debug(std::string_view line) { write(LogLevel::Debug, line); }
    /// Writes an informational line.
    void info(std::string_view line) { write(LogLevel::Info, line); }
    /// Writes a warning.
    void warning(std::string_view line) { write(LogLevel::Warning, line); }
    /// Writes an error.
    void error(std::string_view line) { write(LogLevel::Error, line); }
    /// Keeps the line in the history and hands it to every sink.
    void write(LogLevel level, std::string_view line);

    /// Adds a sink that receives every line from now on.
    void addSink(Sink s) { sinks_.push_back(std::move(s)); }
    /// Lines written so far at this level or above (oldest first, the last kHistory kept).
    std::vector<std::string> lines(LogLevel minLevel = LogLevel::Debug) const;
    /// True when some kept line equals `line` exactly.
    bool contains(std::string_view line) const;
    /// Forgets the kept lines.
    void clear() { history_.clear(); }

    /// Lines kept for lines() and contains().
    static constexpr size_t kHistory = 4096;

private:
    struct Entry {
        LogLevel level;
        std::string text;
    };
    std::vector<Entry> history_;
    std::vector<Sink> sinks_;
};

/// The text a float shows in a debug line: shortest form that reads back the same ("90", "0.5").
std::string floatText(float v);

}  // namespace bk
