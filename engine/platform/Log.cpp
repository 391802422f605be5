/*
 * Takes an entry through the level check, the calling thread's hold, the filter and the escaping
 * of line breaks to the sink. The settings are shared by all threads under one mutex, while the
 * chain of holds belongs to one thread and needs no lock. A held entry stops before the filter and
 * passes through Log::Write again when LogHold::Write replays it.
 */
#include "engine/platform/Log.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    Log::Filter filter;
    bool infoEnabled = true;
};

LogState& State()
{
    static LogState state;
    return state;
}

std::string OneLine(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// The innermost hold of this thread.
LogHold*& Held()
{
    thread_local LogHold* hold = nullptr;
    return hold;
}

} // namespace

LogHold::LogHold() : _outer(Held())
{
    Held() = this;
}

LogHold::~LogHold()
{
    // Holds must end on the thread that made them and in reverse order, or this would put back the
    // wrong one.
    Held() = _outer;
}

void LogHold::Write(const std::vector<Line>& lines)
{
    // If a hold is still active on this thread, the lines land in that one instead of the sink.
    for (const auto& [level, text] : lines)
        Log::Write(level, text);
}

std::string_view LogLevelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARN";
    case LogLevel::Error: return "ERROR";
    case LogLevel::Exception: return "EXCEPTION";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text)
{
    // Copied under the lock but called after it is released, so a sink or filter that logs does
    // not deadlock on the mutex.
    Sink sink;
    Filter filter;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (level == LogLevel::Info && !state.infoEnabled)
            return;
        sink = state.sink;
        filter = state.filter;
    }
    if (LogHold* hold = Held()) {
        hold->_lines.emplace_back(level, std::string(text));
        return;
    }
    std::string line = OneLine(filter ? filter(text) : std::string(text));
    if (sink)
        sink(level, line);
    else
        WriteToStderr(level, line);
}

void Log::WriteToStderr(LogLevel level, std::string_view text)
{
    auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    std::string line = fmt::format("{:%FT%T}Z {} {}\n", now, LogLevelName(level), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

Log::Sink Log::SetSink(Sink sink)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The swap leaves the previous sink in the parameter, which is then returned.
    std::swap(state.sink, sink);
    return sink;
}

void Log::SetFilter(Filter filter)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.filter = std::move(filter);
}

void Log::SetInfoEnabled(bool enabled)
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.infoEnabled = enabled;
}

bool Log::InfoEnabled()
{
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.infoEnabled;
}

void LogCurrentException(std::string_view where)
{
    // Rethrowing recovers the exception's type; with none being handled, this would end the
    // program.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Exception(fmt::format("{}: {}", where, e.what()));
    } catch (...) {
        Log::Exception(fmt::format("{}: unknown exception", where));
    }
}

} // namespace engine
