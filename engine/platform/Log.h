#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

std::string_view LogLevelName(LogLevel level);

// The runtime's console log. Every line goes through one sink; the default sink writes one
// line per entry to stderr ("<UTC time> <LEVEL> <text>"), with line breaks inside the text escaped.
// Tests and the client replace the sink or add a filter (the client redacts secrets there).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view line)>;
    using Filter = std::function<std::string(std::string_view line)>;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }

    // Replaces the sink; an empty function restores the stderr sink. Returns the previous one.
    static Sink SetSink(Sink sink);
    // A filter sees every text before the sink (one filter; empty removes it).
    static void SetFilter(Filter filter);
    // Info lines are dropped unless enabled (release builds of the game drop them too).
    static void SetInfoEnabled(bool enabled);
    static bool InfoEnabled();

    static void WriteToStderr(LogLevel level, std::string_view text);
};

// While one lives, what its thread logs is held back here instead of written, in order: for a
// reading that may be thrown away or started over, whose lines count only once it is done. Holds
// nest; the innermost holds. What is not taken is dropped with it.
class LogHold {
public:
    using Line = std::pair<LogLevel, std::string>;

    LogHold();
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    // The lines held so far; the hold goes on.
    std::vector<Line> Take() { return std::exchange(_lines, {}); }
    // Writes lines taken from a hold, as Log::Write would have.
    static void Write(const std::vector<Line>& lines);

private:
    friend class Log;

    LogHold* _outer;
    std::vector<Line> _lines;
};

// Logs the exception currently being handled with a prefix naming where it was caught.
// Call only from inside a catch block.
void LogCurrentException(std::string_view where);

} // namespace engine
