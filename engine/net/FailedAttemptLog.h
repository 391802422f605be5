#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/NetClock.h"
#include "engine/platform/Log.h"

namespace engine {

// Which failed connection attempts get a log line. A server that stays unreachable is retried
// every few seconds for as long as the client runs; a line for each attempt would bury everything
// else. The first attempts get a line each (the first a warning), then one line now and then sums
// up the attempts since the last one. A successful connect starts the count again.
class FailedAttemptLog {
public:
    static constexpr std::chrono::seconds SUMMARY_INTERVAL{60};

    explicit FailedAttemptLog(int loggedAttempts) : _loggedAttempts(loggedAttempts) {}

    struct Line {
        LogLevel level;
        std::string text;
    };

    // The line for this failure, if it gets one. `url` names the server without credentials.
    std::optional<Line> OnFailure(NetClock::time_point now, std::string_view url, std::string_view error);
    void Reset();

    int Failures() const { return _failures; }

private:
    int _loggedAttempts;
    int _failures = 0;
    int _unreported = 0;
    NetClock::time_point _lastLine{};
};

} // namespace engine
