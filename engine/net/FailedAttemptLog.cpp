/*
 * Decides for each failed attempt whether it yields a line, from a running count and the time of
 * the last line.
 */
#include "engine/net/FailedAttemptLog.h"

#include <fmt/format.h>

namespace engine {

std::optional<FailedAttemptLog::Line> FailedAttemptLog::OnFailure(NetClock::time_point now, std::string_view url,
    std::string_view error)
{
    ++_failures;
    if (_failures <= _loggedAttempts) {
        _lastLine = now;
        std::string text = fmt::format("socket.io: cannot connect to {} (attempt {}): {}", url, _failures, error);
        if (_failures == _loggedAttempts)
            text += fmt::format("; further attempts are summed up every {} s", SUMMARY_INTERVAL.count());
        return Line{_failures == 1 ? LogLevel::Warning : LogLevel::Info, std::move(text)};
    }
    // With _loggedAttempts 3, failures from the fourth on are counted here; the first to come 60 s
    // or more after the last line reports them, itself included.
    ++_unreported;
    if (now - _lastLine < SUMMARY_INTERVAL)
        return std::nullopt;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - _lastLine).count();
    Line line{LogLevel::Info, fmt::format("socket.io: still cannot connect to {}: {} more attempt(s) in {} s, {} in all; "
                                          "the last: {}", url, _unreported, seconds, _failures, error)};
    _lastLine = now;
    _unreported = 0;
    return line;
}

void FailedAttemptLog::Reset()
{
    // _lastLine can stay: with at least one logged attempt, the next failure sets it before a
    // summary reads it.
    _failures = 0;
    _unreported = 0;
}

} // namespace engine
