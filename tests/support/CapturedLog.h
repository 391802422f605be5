#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace testing_support {

// Collects every log line while it lives, instead of writing them to stderr. The network thread
// logs too, and the log calls its sink outside its own lock: lines are added under a lock, and
// Count and Contains read under it. A test reads `lines` directly only once the other threads are
// quiet (or through Snapshot and Clear).
class CapturedLog {
public:
    CapturedLog()
    {
        _previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            std::lock_guard lock(_mutex);
            lines.emplace_back(level, std::string(line));
        });
    }
    ~CapturedLog() { engine::Log::SetSink(std::move(_previous)); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::size_t Count(engine::LogLevel level) const
    {
        std::lock_guard lock(_mutex);
        std::size_t n = 0;
        for (const auto& line : lines)
            n += line.first == level ? 1 : 0;
        return n;
    }
    bool Contains(std::string_view text) const
    {
        std::lock_guard lock(_mutex);
        for (const auto& line : lines) {
            if (line.second.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    void Clear()
    {
        std::lock_guard lock(_mutex);
        lines.clear();
    }
    std::vector<std::pair<engine::LogLevel, std::string>> Snapshot() const
    {
        std::lock_guard lock(_mutex);
        return lines;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    mutable std::mutex _mutex;
    engine::Log::Sink _previous;
};

} // namespace testing_support
