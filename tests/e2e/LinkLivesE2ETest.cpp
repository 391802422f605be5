// A thousand lives of the link: the real Socket.IO client against the stand-in, created,
// connected, dropped by the stand-in's control channel, reconnected, closed and destroyed, some of
// them destroyed mid-handshake or mid-reconnect. Every emit is delivered once, or the client says
// that it was not (or may not have been) sent; no thread or descriptor outlives its client.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>

#include "engine/async/MainThreadQueue.h"
#include "engine/net/SocketIoClient.h"
#include "support/CapturedLog.h"
#include "e2e/support/Patience.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

constexpr int CYCLES = 1000;
constexpr int SHARDS = 4;

std::size_t Entries(const char* folder)
{
    std::size_t count = 0;
    if (DIR* dir = ::opendir(folder)) {
        while (const dirent* entry = ::readdir(dir))
            count += entry->d_name[0] != '.' ? 1 : 0;
        ::closedir(dir);
    }
    return count;
}

std::size_t OpenDescriptors() { return Entries("/proc/self/fd"); }
std::size_t Threads() { return Entries("/proc/self/task"); }

// A joined thread can stay listed for a moment while the kernel finishes its exit, longer on a
// loaded machine: the fewest threads seen while polling until `settled` holds for the count or
// `bound` has passed.
std::size_t SettledThreads(std::chrono::milliseconds bound, const std::function<bool(std::size_t)>& settled)
{
    std::size_t fewest = Threads();
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!settled(fewest) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(5ms);
        fewest = std::min(fewest, Threads());
    }
    return fewest;
}

// Drains the main thread until done() holds; the limit turns a hang into a failure.
bool DrainUntil(engine::MainThreadQueue& queue, const std::function<bool()>& done, std::chrono::seconds limit = e2e::Patient(20s))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        queue.Drain();
        std::this_thread::sleep_for(200us);
    }
    return true;
}

// An envelope the stand-in answers ({"status":"ok"} for an action it does not know).
std::string Envelope(int requestID)
{
    return engine::Dump(engine::Json{{"requestID", requestID}, {"method", "POST"}, {"headers", engine::Json::object()},
        {"fields", {{"action", "linkLivesProbe"}}}});
}

// The emits a client says it did not get out, from its log lines.
int ReportedUnsent(const testing_support::CapturedLog& log)
{
    static const std::regex closed(R"(socket\.io: (\d+) emit\(s\) not sent)");
    int count = 0;
    for (const auto& [level, line] : log.lines) {
        std::smatch match;
        if (std::regex_search(line, match, closed))
            count += std::stoi(match[1]);
        else if (line.find("an emit was being written") != std::string::npos)
            ++count;
    }
    return count;
}

class LinkLives : public testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Shards, LinkLives, testing::Range(0, SHARDS));

TEST_P(LinkLives, EveryEmitIsDeliveredOnceOrReportedAndNothingLeaks)
{
    const int shard = GetParam();
    testing_support::TempDir dir;
    // A line per request would bury the test's own output.
    e2e::DevServer server({.logFile = dir / "devserver.log"});
    engine::MainThreadQueue queue;
    engine::SocketIoSettings settings;
    settings.engineIoRevision = shard % 2 == 0 ? 3 : 4;
    settings.reconnection.initialDelay = 2ms;
    settings.reconnection.maxDelay = 20ms;
    settings.connectTimeout = e2e::Patient(10s);

    // One client first, so that whatever the libraries set up once (resolver, TLS tables) is in
    // place before counting.
    {
        engine::SocketIoClient warmUp(queue, server.BaseUrl(), settings);
        bool open = false;
        warmUp.OnConnect([&] { open = true; });
        ASSERT_TRUE(DrainUntil(queue, [&] { return open; }));
    }
    queue.Drain();
    const std::size_t descriptorsBefore = OpenDescriptors();
    const std::size_t threadsBefore = SettledThreads(200ms, [](std::size_t) { return false; });

    std::map<int, int> emitsByCycle;   // cycle -> emits made
    std::map<int, int> reportedByCycle; // cycle -> emits the client reported as not sent
    auto id = [](int cycle, int k) { return cycle * 10 + k; };

    for (int cycle = shard; cycle < CYCLES; cycle += SHARDS) {
        SCOPED_TRACE(cycle);
        testing_support::CapturedLog log;
        int emits = 0;
        auto client = std::make_unique<engine::SocketIoClient>(queue, server.BaseUrl(), settings);
        bool open = false;
        // A disconnect and the reconnect after it may both be handled in one drain: the count
        // shows the loss where the flag may already be back.
        int disconnects = 0;
        std::string lastReason;
        std::map<int, int> answers;
        client->OnConnect([&] { open = true; });
        client->OnDisconnect([&](const std::string& reason) {
            open = false;
            ++disconnects;
            lastReason = reason;
        });
        client->On("httpResponse", [&](const std::string& json) {
            ++answers[engine::ParseJson(json)->at("requestID").get<int>()];
        });
        auto emit = [&](int k) {
            client->Emit("httpRequest", Envelope(id(cycle, k)));
            ++emits;
        };

        switch (cycle % 10) {
        case 7:
            // Destroyed mid-handshake, with an emit waiting for the link; the pause moves the end
            // through the TCP, WebSocket, Engine.IO and Socket.IO openings.
            emit(0);
            std::this_thread::sleep_for(std::chrono::microseconds(cycle / 10 % 8 * 250));
            break;
        case 8: {
            // Destroyed mid-reconnect, with an emit parked while the link was down.
            ASSERT_TRUE(DrainUntil(queue, [&] { return open; }));
            server.Control({{"cmd", "drop"}, {"socket", client->ConnectionId()}});
            ASSERT_TRUE(DrainUntil(queue, [&] { return disconnects == 1; }));
            emit(0);
            // During the wait before the next attempt, or during the attempt itself.
            std::this_thread::sleep_for(std::chrono::microseconds(cycle / 10 % 8 * 2500));
            break;
        }
        default: {
            ASSERT_TRUE(DrainUntil(queue, [&] { return open; }));
            emit(0); // while up
            ASSERT_TRUE(DrainUntil(queue, [&] { return answers.count(id(cycle, 0)) != 0; }));
            server.Control({{"cmd", "drop"}, {"socket", client->ConnectionId()}});
            ASSERT_TRUE(DrainUntil(queue, [&] { return disconnects == 1; }));
            EXPECT_EQ(lastReason, "transport close");
            emit(1); // parked until the link is back
            ASSERT_TRUE(DrainUntil(queue, [&] { return open && answers.count(id(cycle, 1)) != 0; }));
            client->Close();
            emit(2); // parked after a close: never sent, reported when the client goes
            break;
        }
        }
        client.reset();
        emitsByCycle[cycle] = emits;
        reportedByCycle[cycle] = ReportedUnsent(log);
        for (const auto& [requestID, count] : answers)
            EXPECT_EQ(count, 1) << "request " << requestID << " answered more than once";
        if (HasFatalFailure())
            return;
    }

    // What reached the stand-in, once its last reads are in.
    std::map<int, int> delivered; // requestID -> times received
    int expected = 0;
    for (const auto& [cycle, emits] : emitsByCycle)
        expected += emits - reportedByCycle[cycle];
    auto count = [&] {
        delivered.clear();
        for (const auto& envelope : server.RecordedRequests("linkLivesProbe"))
            ++delivered[envelope.at("requestID").get<int>()];
        return static_cast<int>(delivered.size());
    };
    const auto settle = std::chrono::steady_clock::now() + e2e::Patient(5s);
    while (count() < expected && std::chrono::steady_clock::now() < settle)
        std::this_thread::sleep_for(20ms);

    int deliveredTotal = 0;
    for (const auto& [cycle, emits] : emitsByCycle) {
        int arrived = 0;
        for (int k = 0; k < emits; ++k) {
            auto it = delivered.find(id(cycle, k));
            if (it == delivered.end())
                continue;
            EXPECT_EQ(it->second, 1) << "request " << id(cycle, k) << " delivered more than once";
            ++arrived;
        }
        deliveredTotal += arrived;
        EXPECT_GE(arrived + reportedByCycle[cycle], emits)
            << "cycle " << cycle << ": an emit neither arrived nor was reported";
    }

    const std::size_t descriptorsAfter = OpenDescriptors();
    const std::size_t threadsAfter =
        SettledThreads(e2e::Patient(5s), [&](std::size_t threads) { return threads <= threadsBefore; });
    std::cout << "link lives, shard " << shard << ": " << emitsByCycle.size() << " cycles, " << deliveredTotal
              << " emits delivered; descriptors " << descriptorsBefore << " -> " << descriptorsAfter << ", threads "
              << threadsBefore << " -> " << threadsAfter << "\n";
    EXPECT_EQ(descriptorsAfter, descriptorsBefore);
    EXPECT_EQ(threadsAfter, threadsBefore);
}

} // namespace
