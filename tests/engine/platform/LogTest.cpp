/*
 * Captures what the log writes and checks line format, filter, info switch and per-thread holds.
 * The sink, filter and switch are global, so each test creates a `CapturedLog` first and its
 * destructor resets all three.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct CapturedLog {
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    CapturedLog()
    {
        // The sink keeps a pointer to this object, so it has to be removed before `lines` is
        // destroyed.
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
    // The line break has become two characters, a backslash and an n.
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
        // Works on the exception being handled, so it must be called inside a catch block.
        engine::LogCurrentException("frame");
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, engine::LogLevel::Exception);
    EXPECT_EQ(log.lines[0].second, "frame: boom");
}

TEST(Log, AHoldKeepsItsThreadsLinesUntilTheyAreTakenAndWritten)
{
    CapturedLog log;
    engine::Log::SetFilter([](std::string_view t) { return "[" + std::string(t) + "]"; });
    std::vector<engine::LogHold::Line> taken;
    {
        engine::LogHold outer;
        engine::Log::Warning("a");
        {
            // Takes over from the outer hold until its scope ends. Its line is never taken, so it
            // is lost and doesn't pass to the outer hold.
            engine::LogHold inner;
            engine::Log::Warning("dropped with the inner hold");
        }
        // A hold affects only its own thread, so this line reaches the sink at once.
        std::thread([] { engine::Log::Error("another thread"); }).join();
        engine::Log::Warning("b\nc");
        // Gets "a" and "b\nc". The hold goes on afterwards, so the next warning is kept and then
        // dropped.
        taken = outer.Take();
        engine::Log::Warning("dropped with the outer hold");
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].second, "[another thread]");
    engine::LogHold::Write(taken);
    // Filtered and made one line when written, not when held.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[1], std::make_pair(engine::LogLevel::Warning, std::string("[a]")));
    EXPECT_EQ(log.lines[2].second, "[b\\nc]");
}

} // namespace
