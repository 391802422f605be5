/*
 * Checks what Debug's calls leave in the log, which a CapturedLog collects as pairs of level and
 * text while it is in scope. The first test compares the complete list, so order, level and
 * wording all count; the second covers the calls whose effect depends on the build.
 */
#include "base/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/CapturedLog.h"

namespace {

using engine::LogLevel;
using testing_support::CapturedLog;
using vorlApp::core::Debug;

TEST(Debug, LevelsTextFormsAndContext)
{
    CapturedLog log;
    Debug::LogWarning("low on money");
    Debug::LogError(42, "HUD");
    Debug::LogWarning(2.5);
    Debug::LogError(true);
    Debug::LogException(std::runtime_error("boom"));
    Debug::LogException(std::out_of_range("idx"), "TownView");
    Debug::LogException("answer handling failed", std::invalid_argument("bad field"));

    // A context is appended in brackets, a bool is written as "True", and an exception is preceded
    // by its type's name.
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Warning, "low on money"},
        {LogLevel::Error, "42 [HUD]"},
        {LogLevel::Warning, "2.5"},
        {LogLevel::Error, "True"},
        {LogLevel::Exception, "std::runtime_error: boom"},
        {LogLevel::Exception, "std::out_of_range: idx [TownView]"},
        {LogLevel::Exception, "answer handling failed ---> std::invalid_argument: bad field"},
    };
    EXPECT_EQ(log.lines, expected);
}

TEST(Debug, InfoCallsExistOnlyWhereSwitchedOnAndAssertDoesNothing)
{
    CapturedLog log;
    int evaluated = 0;
    auto message = [&] {
        ++evaluated;
        return std::string("loaded");
    };
    // The lambda counts its own calls, which shows whether the macro evaluates its arguments at
    // all.
    VORL_DEBUG_LOG(message());
    VORL_DEBUG_LOG(message(), "LoadingScreen");
    if constexpr (Debug::INFO_ENABLED) {
        EXPECT_EQ(evaluated, 2);
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_EQ(log.lines[1].second, "loaded [LoadingScreen]");
    } else {
        EXPECT_EQ(evaluated, 0) << "arguments are not evaluated";
        EXPECT_TRUE(log.lines.empty());
    }

    // Cleared so that only output from the Assert calls below could fail the last check.
    log.lines.clear();
    Debug::Assert(false);
    Debug::Assert(false, "message");
    Debug::Assert(1 == 2, "message", "context");
    EXPECT_TRUE(log.lines.empty());
}

} // namespace
