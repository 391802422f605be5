// The real client's reconnection delays and dead-link detection, timed on the network layer's
// hand-set clock: the test moves it in small steps and reads the clock's time of each log line.
#include "engine/net/NetClock.h"
#include "engine/net/SocketIoClient.h"

#include "NodeEchoServer.h"
#include "SocketIoTestSupport.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::NetClock;
using std::chrono::milliseconds;

// The hand-set clock moves by this much per step, and the next step waits until the network
// thread's timers have looked at the clock, so that a thread kept off a core by a loaded machine
// misses no step. A time read from a log line is still late by the steps taken while the thread
// went once round its loop to get there. The slack stays well below the gaps between the ranges,
// so a schedule that does not double, or passes its cap, still fails.
constexpr milliseconds STEP = 10ms;
constexpr milliseconds SLACK = 30 * STEP;
// Real time a step waits for the timers at most: none may be pending for a moment, between a
// refused attempt and the next one's timer.
constexpr auto TIMERS_LIMIT = 1s;

// Log lines with the hand-set clock's time when they were written (on the network thread).
class TimedLog {
public:
    TimedLog()
    {
        _infoWas = engine::Log::InfoEnabled();
        engine::Log::SetInfoEnabled(true);
        _previous = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            std::lock_guard lock(_mutex);
            _lines.emplace_back(NetClock::now(), std::string(line));
        });
    }
    ~TimedLog()
    {
        engine::Log::SetSink(std::move(_previous));
        engine::Log::SetInfoEnabled(_infoWas);
    }

    // The times of the lines that contain `part`, in order.
    std::vector<NetClock::time_point> Times(std::string_view part) const
    {
        std::lock_guard lock(_mutex);
        std::vector<NetClock::time_point> times;
        for (const auto& [time, line] : _lines)
            if (line.find(part) != std::string::npos)
                times.push_back(time);
        return times;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<NetClock::time_point, std::string>> _lines;
    engine::Log::Sink _previous;
    bool _infoWas = false;
};

class ManualNetClock {
public:
    ManualNetClock() { NetClock::SetManual(true); }
    ~ManualNetClock() { NetClock::SetManual(false); }
};

// Real time each step takes at least. The clock runs ahead of real time while nothing but a
// refusal is awaited; while a server's answer is, it keeps to real time, so that the time the
// server takes to answer on a loaded machine is not multiplied.
enum class Pace { Fast, Real };

// Moves the clock step by step, draining the main thread between steps, until done() holds or
// `limit` of the hand-set clock has passed.
bool StepUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done, milliseconds limit, Pace pace = Pace::Fast)
{
    const auto end = NetClock::now() + limit;
    while (!done()) {
        if (NetClock::now() >= end)
            return false;
        NetClock::Advance(STEP);
        std::this_thread::sleep_for(pace == Pace::Real ? STEP : 2ms);
        NetClock::AwaitTimers(TIMERS_LIMIT);
        queue.Drain();
    }
    return true;
}

milliseconds Between(NetClock::time_point a, NetClock::time_point b)
{
    return std::chrono::duration_cast<milliseconds>(b - a);
}

TEST(ReconnectSchedule, DelaysDoubleWithJitterUpToTheCapAndStartOverAfterAConnect)
{
    TimedLog log;
    ManualNetClock clock;
    engine::MainThreadQueue queue;
    // Learn a free port, then leave it free: every attempt is refused at once.
    const int port = enginetest::NodeEchoServer().Port();
    engine::SocketIoSettings settings;
    settings.engineIoRevision = 4;
    // Each attempt's line gives its time.
    settings.connectFailuresLogged = 100;
    auto client = std::make_unique<engine::SocketIoClient>(queue, fmt::format("http://127.0.0.1:{}/", port), settings);

    const std::pair<milliseconds, milliseconds> ranges[] = {
        {500ms, 1500ms}, {1000ms, 3000ms}, {2000ms, 5000ms}, {4000ms, 5000ms}, {5000ms, 5000ms}, {5000ms, 5000ms}};
    const std::size_t attempts = std::size(ranges) + 1;
    ASSERT_TRUE(StepUntil(queue, [&] { return log.Times("cannot connect").size() >= attempts; }, 60s));
    const auto failures = log.Times("cannot connect");
    for (std::size_t i = 0; i < std::size(ranges); ++i) {
        const milliseconds delay = Between(failures[i], failures[i + 1]);
        EXPECT_GE(delay, ranges[i].first - SLACK) << "delay " << i;
        EXPECT_LE(delay, ranges[i].second + SLACK) << "delay " << i;
    }

    // The clock stands still while the server starts, so no attempt is made meanwhile.
    enginetest::NodeEchoServer server({.port = port});
    bool open = false;
    client->OnConnect([&] { open = true; });
    ASSERT_TRUE(StepUntil(queue, [&] { return open; }, 10s, Pace::Real));

    // A connect resets the series: the first delay after the next loss is the first again.
    client->Emit("drop", "");
    open = false;
    ASSERT_TRUE(StepUntil(queue, [&] { return !log.Times("link to").empty() && open; }, 10s, Pace::Real));
    const auto lost = log.Times("link to").front();
    const auto connects = log.Times("connected to");
    ASSERT_EQ(connects.size(), 2u);
    const milliseconds first = Between(lost, connects.back());
    EXPECT_GE(first, 500ms - SLACK);
    EXPECT_LE(first, 1500ms + SLACK);
}

TEST(ReconnectSchedule, AStoppedHeartbeatIsFoundWithinPingIntervalPlusPingTimeout)
{
    TimedLog log;
    ManualNetClock clock;
    engine::MainThreadQueue queue;
    enginetest::NodeEchoServer server; // pingInterval 300 ms, pingTimeout 200 ms
    engine::SocketIoSettings settings;
    settings.engineIoRevision = 4;
    auto client = std::make_unique<engine::SocketIoClient>(queue, server.BaseUrl(), settings);
    bool open = false;
    std::size_t echoes = 0;
    client->OnConnect([&] { open = true; });
    client->On("echo", [&](const std::string&) { ++echoes; });
    // The clock stands still until the echo is back: what the client last received arrived at
    // the time the clock shows now.
    ASSERT_TRUE(enginetest::DrainUntil(queue, [&] { return open; }));
    client->Emit("silence", "");
    client->Emit("echo", "1");
    ASSERT_TRUE(enginetest::DrainUntil(queue, [&] { return echoes == 1; }));
    const auto lastReceived = NetClock::now();

    std::string reason;
    client->OnDisconnect([&](const std::string& why) { reason = why; });
    ASSERT_TRUE(StepUntil(queue, [&] { return !reason.empty(); }, 5s));
    EXPECT_EQ(reason, "ping timeout");
    const auto found = log.Times("ping timeout");
    ASSERT_FALSE(found.empty());
    const milliseconds after = Between(lastReceived, found.front());
    EXPECT_GE(after, 500ms);
    EXPECT_LE(after, 500ms + SLACK);
}

} // namespace
