/*
 * Checks that repeated connection failures are logged one by one at first and then as periodic
 * summaries, until Reset starts the count again. Time is passed in with each call, so no test
 * waits.
 */
#include "engine/net/FailedAttemptLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::FailedAttemptLog;
using engine::LogLevel;
using engine::NetClock;

TEST(FailedAttemptLog, TheFirstFailuresAreLoggedThenSummedUpNowAndThen)
{
    // The first three failures get a line each.
    FailedAttemptLog log(3);
    const NetClock::time_point start{};
    std::vector<FailedAttemptLog::Line> lines;
    // A retry every 5 s for two minutes.
    for (int second = 0; second <= 120; second += 5) {
        if (auto line = log.OnFailure(start + std::chrono::seconds(second), "ws://h/", "refused"))
            lines.push_back(*line);
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "socket.io: cannot connect to ws://h/ (attempt 1): refused");
    EXPECT_EQ(lines[1].level, LogLevel::Info);
    EXPECT_EQ(lines[2].text,
        "socket.io: cannot connect to ws://h/ (attempt 3): refused; further attempts are summed up every 60 s");
    // Attempts 4 to 15, from 15 s to 70 s.
    EXPECT_EQ(lines[3].level, LogLevel::Info);
    EXPECT_EQ(lines[3].text,
        "socket.io: still cannot connect to ws://h/: 12 more attempt(s) in 60 s, 15 in all; the last: refused");
    EXPECT_EQ(log.Failures(), 25);

    // A connection in between starts the count again, with a warning.
    log.Reset();
    auto again = log.OnFailure(start + std::chrono::seconds(125), "ws://h/", "refused");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->level, LogLevel::Warning);
    EXPECT_EQ(again->text, "socket.io: cannot connect to ws://h/ (attempt 1): refused");
}

} // namespace
