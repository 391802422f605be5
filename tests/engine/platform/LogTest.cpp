#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct CapturedLog {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    CapturedLog()
    {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(level, std::string(line));
        });
    }
    ~CapturedLog()
    {
        engine::Log::SetSink({});
        engine::Log::SetFilter({});
        engine::Log::SetInfoEnabled(true);
    }
};

TEST(Log, OneLinePerEntryWithFilterAndInfoSwitch)
{
    CapturedLog log;
    engine::Log::Warning("two\nlines");
    engine::Log::SetFilter([](std::string_view t) { return "[" + std::string(t) + "]"; });
    engine::Log::Error("x");
    engine::Log::SetInfoEnabled(false);
    engine::Log::Info("dropped");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0].second, "two\\nlines");
    EXPECT_EQ(log.lines[1].first, engine::LogLevel::Error);
    EXPECT_EQ(log.lines[1].second, "[x]");
}

TEST(Log, CurrentExceptionNamesWhereItWasCaught)
{
    CapturedLog log;
    try {
        throw std::runtime_error("boom");
    } catch (...) {
        engine::LogCurrentException("frame");
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, engine::LogLevel::Exception);
    EXPECT_EQ(log.lines[0].second, "frame: boom");
}

} // namespace
