#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace testing_support {

// Collects every log line while it lives, instead of writing them to stderr.
class CapturedLog {
public:
    CapturedLog()
    {
        _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(level, std::string(line));
        });
    }
    ~CapturedLog() { engine::Log::SetSink(std::move(_previous)); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::size_t Count(engine::LogLevel level) const
    {
        std::size_t n = 0;
        for (const auto& line : lines)
            n += line.first == level ? 1 : 0;
        return n;
    }
    bool Contains(std::string_view text) const
    {
        for (const auto& line : lines) {
            if (line.second.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    engine::Log::Sink _previous;
};

} // namespace testing_support
