// The request road's round trip, in one run against three servers and beside two peers:
// - the stand-in (tools/devserver), recording every envelope as the end-to-end tests have it, and
//   the same stand-in not recording, which shows what the recording costs the road: the road runs
//   against the two in pairs, back to back and in alternating order, RECORDING_PAIRS times a round,
//   and the figure is the median of the ratios within the pairs;
// - the canned-answer server (bench/node/canned-server.js): Engine.IO and Socket.IO spoken over the
//   bare ws package, answering with answers framed at its start, so that the time left is the
//   clients' and the link's; a bare synchronous Socket.IO client against it as well;
// - the npm socket.io-client in Node doing the same exchange (bench/node/roundtrip-client.js);
// - the floor: a bare Beast WebSocket client against a bare Node ws echo server
//   (bench/node/echo-server.js), 256-byte texts in sequence, half of them right before the road and
//   its peer on canned answers and half right after, each half over four connections; both echo and
//   canned answers are warmed first, as the stand-ins are.
// Each request of the road goes the whole way: Run, the envelope, the link's thread, the server,
// the answer, the decode of Response<T>, the models and events (none here) and the callback. The
// client runs its frames back to back, so the numbers are those of the road, not of a 60 Hz frame
// rate.
//
// The machine may be shared: the measurements run in rounds, the road and its peer in turn (the
// order alternating), and every comparison is the median over the rounds of the ratio within a
// round. Usage: bench_roundtrip [--rounds N] (default 5); other arguments are ignored.

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "core/SocketConnection.h"
#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "e2e/support/DevServer.h"
#include "e2e/support/LiveRoad.h"
#include "engine/codec/Json.h"
#include "engine/platform/Log.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::Figures;

constexpr int WARM_UP = 200;
constexpr int ECHO_WARM_UP = 12000;
constexpr int ECHO_CONNECTIONS = 4;
constexpr int SEQUENTIAL = 2000;
constexpr int IN_FLIGHT = 32;
constexpr int BATCHES = 100;
constexpr std::size_t ECHO_BYTES = 256;
constexpr int RECORDING_PAIRS = 3;
// As long as the road's network thread stays awake for an answer after it sent a request
// (engine/net/SocketIoClient.cpp).
constexpr auto ECHO_SPIN = std::chrono::microseconds(300);

const std::string STAND_IN = "stand-in";
const std::string STAND_IN_QUIET = "stand-in, not recording";
const std::string CANNED = "canned answers";
const std::string SEQUENTIAL_MODE = "sequential";
const std::string IN_FLIGHT_MODE = fmt::format("in-flight {}", IN_FLIGHT);

class BenchPing final : public vorlApp::core::actions::AbstractUpdate<vorlApp::core::actions::DefaultResult> {
public:
    BenchPing() : AbstractUpdate("benchPing") { AddField("id", 1); }
};

struct Summary {
    std::size_t count = 0;
    double p50us = 0;
    double p90us = 0;
    double p99us = 0;
    double rps = 0;
};

Summary Summarize(std::vector<double> latenciesUs, double seconds)
{
    if (latenciesUs.empty())
        return {};
    std::sort(latenciesUs.begin(), latenciesUs.end());
    auto at = [&](double p) { return latenciesUs[std::min(latenciesUs.size() - 1, std::size_t(double(latenciesUs.size()) * p))]; };
    return {latenciesUs.size(), at(0.5), at(0.9), at(0.99), double(latenciesUs.size()) / seconds};
}

double Median(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return !(v > 0); }), values.end());
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One round's results by client ("vorl", "node", "echo"), server and mode.
using Round = std::map<std::string, std::map<std::string, std::map<std::string, Summary>>>;

// Sends `count` requests at once and runs frames until every one is answered; returns each one's
// time from Run to its callback.
std::vector<double> RoundTrips(e2e::LiveRoad& road, int count)
{
    std::vector<double> latencies;
    latencies.reserve(std::size_t(count));
    int answered = 0;
    for (int i = 0; i < count; ++i) {
        auto sent = Clock::now();
        std::make_shared<BenchPing>()->Run([&latencies, &answered, sent](const auto&) {
            latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
            ++answered;
        });
    }
    if (!road.RunUntil([&] { return answered == count; }, std::chrono::seconds(30)))
        throw std::runtime_error("the server stopped answering");
    return latencies;
}

// The client against one server: connected, warmed up, then both modes.
std::map<std::string, Summary> RunRoad(const std::string& baseUrl)
{
    e2e::LiveRoad road(baseUrl, 4);
    road.SetFramePause(std::chrono::microseconds(0));
    if (!road.RunUntil([] { return vorlApp::core::SocketConnection::IsConnected(); }))
        throw std::runtime_error("the client did not connect to " + baseUrl);
    RoundTrips(road, WARM_UP);

    std::map<std::string, Summary> results;
    std::vector<double> latencies;
    auto start = Clock::now();
    for (int i = 0; i < SEQUENTIAL; ++i)
        latencies.push_back(RoundTrips(road, 1)[0]);
    results[SEQUENTIAL_MODE] = Summarize(latencies, std::chrono::duration<double>(Clock::now() - start).count());

    latencies.clear();
    start = Clock::now();
    for (int b = 0; b < BATCHES; ++b) {
        auto batch = RoundTrips(road, IN_FLIGHT);
        latencies.insert(latencies.end(), batch.begin(), batch.end());
    }
    results[IN_FLIGHT_MODE] = Summarize(latencies, std::chrono::duration<double>(Clock::now() - start).count());
    return results;
}

// The Node peer against one server; its results by mode.
std::map<std::string, Summary> RunNodePeer(const std::string& baseUrl)
{
    std::string command = fmt::format("node {}/bench/node/roundtrip-client.js --url {} --sequential {} --in-flight {} --batches {}",
        VORL_SOURCE_DIR, baseUrl, SEQUENTIAL, IN_FLIGHT, BATCHES);
    std::map<std::string, Summary> results;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return results;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        auto json = engine::ParseJson(line);
        if (!json)
            continue;
        results[json->value("mode", "")] = {json->value("count", std::size_t(0)), json->value("p50_us", 0.0),
            json->value("p90_us", 0.0), json->value("p99_us", 0.0), json->value("rps", 0.0)};
    }
    ::pclose(pipe);
    return results;
}

// A synchronous Beast WebSocket client on loopback, connected to `path`.
class BareClient {
public:
    BareClient(int port, const std::string& path)
    {
        using tcp = boost::asio::ip::tcp;
        tcp::resolver resolver(_io);
        boost::asio::connect(_ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
        _ws.next_layer().set_option(tcp::no_delay(true));
        _ws.handshake(fmt::format("127.0.0.1:{}", port), path);
        _ws.text(true);
    }
    ~BareClient()
    {
        boost::beast::error_code ignored;
        _ws.close(boost::beast::websocket::close_code::normal, ignored);
    }
    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;

    void Write(const std::string& text) { _ws.write(boost::asio::buffer(text)); }
    // Reads as the road's network thread waits for an answer: looking for it for `spinFor` before
    // it sleeps, so that a quick answer does not pay for waking a sleeping thread.
    std::string ReadSpinning(std::chrono::microseconds spinFor)
    {
        _buffer.consume(_buffer.size());
        bool done = false;
        boost::beast::error_code failed;
        _ws.async_read(_buffer, [&](boost::beast::error_code ec, std::size_t) {
            failed = ec;
            done = true;
        });
        _io.restart();
        for (const auto until = Clock::now() + spinFor; !done && Clock::now() < until;)
            if (_io.poll() == 0)
                std::this_thread::yield();
        while (!done && _io.run_one() > 0) {
        }
        if (failed || !done)
            throw std::runtime_error("the echo did not come");
        return boost::beast::buffers_to_string(_buffer.data());
    }

private:
    boost::asio::io_context _io;
    boost::beast::websocket::stream<boost::asio::ip::tcp::socket> _ws{_io};
    boost::beast::flat_buffer _buffer;
};

// Latencies in microseconds and the seconds they took together.
struct Samples {
    std::vector<double> latenciesUs;
    double seconds = 0;

    void Add(const Samples& more)
    {
        latenciesUs.insert(latenciesUs.end(), more.latenciesUs.begin(), more.latenciesUs.end());
        seconds += more.seconds;
    }
    Summary Summarized() const { return Summarize(latenciesUs, seconds); }
};

// `once` warmed up, then timed `count` times in a row.
Samples InSequence(const std::function<void()>& once, int count = SEQUENTIAL)
{
    for (int i = 0; i < WARM_UP; ++i)
        once();
    Samples samples;
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        auto sent = Clock::now();
        once();
        samples.latenciesUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
    }
    samples.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return samples;
}

// Write a text, read its echo, again; `count` times, spread over ECHO_CONNECTIONS connections one
// after the other. The client waits for each echo the way the road's network thread waits for an
// answer. One connection's round trip depends on where the scheduler puts the client and the
// server's process: from one connection to the next on a quiet machine it went from 28 to 44 us,
// and the floor of a round measured over two connections moved with it.
Samples RunEchoFloor(int port, int count)
{
    const std::string message(ECHO_BYTES, 'e');
    Samples samples;
    for (int c = 0; c < ECHO_CONNECTIONS; ++c) {
        BareClient client(port, "/");
        samples.Add(InSequence(
            [&] {
                client.Write(message);
                if (client.ReadSpinning(ECHO_SPIN).size() != message.size())
                    throw std::runtime_error("the echo differs");
            },
            count / ECHO_CONNECTIONS + (c < count % ECHO_CONNECTIONS ? 1 : 0)));
    }
    return samples;
}

// The same client speaking Engine.IO 4 and Socket.IO 5 itself to a server, waiting for each answer
// as the echo floor does: the round trip of one request with nothing of a client around it.
Summary RunSocketIoFloor(int port)
{
    BareClient client(port, "/socket.io/?EIO=4&transport=websocket");
    // The next packet that starts with `prefix`; the server's pings are answered on the way.
    auto next = [&](std::string_view prefix) {
        for (;;) {
            std::string packet = client.ReadSpinning(ECHO_SPIN);
            if (packet == "2")
                client.Write("3");
            else if (packet.starts_with(prefix))
                return packet;
        }
    };
    next("0");
    client.Write("40");
    next("40");
    int id = 0;
    Samples samples = InSequence([&] {
        const engine::Json envelope = {{"requestID", ++id}, {"method", "POST"}, {"headers", engine::Json::object()},
            {"fields", {{"action", "benchPing"}, {"id", "1"}}}};
        client.Write("42" + engine::Dump(engine::Json::array({"httpRequest", engine::Dump(envelope)})));
        next("42[\"httpResponse\"");
    });
    return samples.Summarized();
}

std::string PairName(int pair)
{
    return fmt::format("recording pair {}", pair + 1);
}

Round RunRound(int index, const std::map<std::string, std::unique_ptr<e2e::DevServer>>& servers)
{
    Round round;
    // The road on canned answers is held against the echo floor: the floor is measured right before
    // and right after the road and its peer on that server, half the samples each time, so that a
    // machine's load drifting within the round weighs on both sides of the ratio alike.
    Samples echo;
    for (const std::string& server : {STAND_IN, CANNED}) {
        if (server == CANNED)
            echo.Add(RunEchoFloor(servers.at("echo")->Port(), SEQUENTIAL / 2));
        const std::string url = servers.at(server)->BaseUrl();
        std::vector<std::function<void()>> turns{[&] { round["vorl"][server] = RunRoad(url); },
            [&] { round["node"][server] = RunNodePeer(url); }};
        if (index % 2)
            std::reverse(turns.begin(), turns.end());
        for (auto& turn : turns)
            turn();
    }
    echo.Add(RunEchoFloor(servers.at("echo")->Port(), SEQUENTIAL - SEQUENTIAL / 2));
    round["echo"]["echo"][SEQUENTIAL_MODE] = echo.Summarized();
    round["bare"][CANNED][SEQUENTIAL_MODE] = RunSocketIoFloor(servers.at(CANNED)->Port());
    // The machine's load drifts between runs further apart than these.
    for (int pair = 0; pair < RECORDING_PAIRS; ++pair) {
        std::vector<std::string> order{STAND_IN, STAND_IN_QUIET};
        if ((index + pair) % 2)
            std::reverse(order.begin(), order.end());
        for (const std::string& server : order)
            round[PairName(pair)][server] = RunRoad(servers.at(server)->BaseUrl());
    }
    return round;
}

const Summary& At(const Round& round, const std::string& client, const std::string& server, const std::string& mode)
{
    static const Summary none;
    auto byClient = round.find(client);
    if (byClient == round.end())
        return none;
    auto byServer = byClient->second.find(server);
    if (byServer == byClient->second.end())
        return none;
    auto byMode = byServer->second.find(mode);
    return byMode == byServer->second.end() ? none : byMode->second;
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return fmt::format("{} {} {}", one, five, fifteen);
}

void PrintRow(const std::string& mode, const char* who, const Summary& s)
{
    std::printf("%-14s %-28s %8zu %10.1f %10.1f %10.1f %12.1f\n", mode.c_str(), who, s.count, s.p50us, s.p90us, s.p99us, s.rps);
}

void PrintRound(int index, const Round& round)
{
    std::printf("\nround %d (load %s)\n", index + 1, LoadAverage().c_str());
    std::printf("%-14s %-28s %8s %10s %10s %10s %12s\n", "mode", "client", "count", "p50 us", "p90 us", "p99 us", "per second");
    PrintRow(SEQUENTIAL_MODE, "echo floor (Beast, Node ws)", At(round, "echo", "echo", SEQUENTIAL_MODE));
    PrintRow(SEQUENTIAL_MODE, "bare Socket.IO, canned", At(round, "bare", CANNED, SEQUENTIAL_MODE));
    for (const std::string& server : {STAND_IN, CANNED}) {
        std::printf("against the %s\n", server.c_str());
        for (const std::string& mode : {SEQUENTIAL_MODE, IN_FLIGHT_MODE}) {
            PrintRow(mode, "vorl (C++ request road)", At(round, "vorl", server, mode));
            PrintRow(mode, "node socket.io-client", At(round, "node", server, mode));
        }
    }
    for (int pair = 0; pair < RECORDING_PAIRS; ++pair) {
        std::printf("vorl, %s\n", PairName(pair).c_str());
        for (const std::string& mode : {SEQUENTIAL_MODE, IN_FLIGHT_MODE}) {
            PrintRow(mode, "stand-in recording", At(round, PairName(pair), STAND_IN, mode));
            PrintRow(mode, "stand-in not recording", At(round, PairName(pair), STAND_IN_QUIET, mode));
        }
    }
}

// The median over the rounds of a figure computed within each round.
double OverRounds(const std::vector<Round>& rounds, const std::function<double(const Round&)>& figure)
{
    std::vector<double> values;
    for (const Round& round : rounds)
        values.push_back(figure(round));
    return Median(values);
}

void ReportFigures(const std::vector<Round>& rounds)
{
    auto p50 = [](const std::string& client, const std::string& server) {
        return [=](const Round& r) { return At(r, client, server, SEQUENTIAL_MODE).p50us; };
    };
    auto ratio = [](std::function<double(const Round&)> a, std::function<double(const Round&)> b) {
        return [=](const Round& r) {
            const double under = b(r);
            return under > 0 ? a(r) / under : 0;
        };
    };
    auto rps = [](const std::string& client, const std::string& server) {
        return [=](const Round& r) { return At(r, client, server, IN_FLIGHT_MODE).rps; };
    };
    std::printf("\nmedians over %zu rounds\n", rounds.size());
    Figures::Report("echo floor p50 (Beast client, Node ws, 256 bytes)", OverRounds(rounds, p50("echo", "echo")), "us");
    Figures::Report("road p50, stand-in", OverRounds(rounds, p50("vorl", STAND_IN)), "us");
    Figures::Report("road p50 / node p50, stand-in", OverRounds(rounds, ratio(p50("vorl", STAND_IN), p50("node", STAND_IN))), "x");
    Figures::Report("road rps / node rps, 32 in flight, stand-in",
        OverRounds(rounds, ratio(rps("vorl", STAND_IN), rps("node", STAND_IN))), "x");
    Figures::Report("road p50, canned answers", OverRounds(rounds, p50("vorl", CANNED)), "us");
    Figures::Report("road p90, canned answers",
        OverRounds(rounds, [](const Round& r) { return At(r, "vorl", CANNED, SEQUENTIAL_MODE).p90us; }), "us");
    Figures::Report("road p50 / node p50, canned answers", OverRounds(rounds, ratio(p50("vorl", CANNED), p50("node", CANNED))), "x",
        Figures::Goal::AtMost, 0.7);
    Figures::Report("road rps / node rps, 32 in flight, canned answers",
        OverRounds(rounds, ratio(rps("vorl", CANNED), rps("node", CANNED))), "x", Figures::Goal::AtLeast, 2.0);
    Figures::Report("road p50, canned answers / echo floor p50", OverRounds(rounds, ratio(p50("vorl", CANNED), p50("echo", "echo"))),
        "x", Figures::Goal::AtMost, 1.5);
    // What the server's Socket.IO costs above the bare echo, with no client around the request.
    Figures::Report("bare Socket.IO client p50, canned answers / echo floor p50",
        OverRounds(rounds, ratio(p50("bare", CANNED), p50("echo", "echo"))), "x");
    // What recording every envelope costs the road it measures, over every pair of every round.
    auto overPairs = [&](const std::string& mode, double Summary::*figure, const std::string& over, const std::string& under) {
        std::vector<double> ratios;
        for (const Round& round : rounds)
            for (int pair = 0; pair < RECORDING_PAIRS; ++pair) {
                const double below = At(round, PairName(pair), under, mode).*figure;
                ratios.push_back(below > 0 ? At(round, PairName(pair), over, mode).*figure / below : 0);
            }
        return Median(ratios);
    };
    Figures::Report("road p50, stand-in recording / not recording",
        overPairs(SEQUENTIAL_MODE, &Summary::p50us, STAND_IN, STAND_IN_QUIET), "x", Figures::Goal::AtMost, 1.1);
    Figures::Report("road rps, 32 in flight, stand-in not recording / recording",
        overPairs(IN_FLIGHT_MODE, &Summary::rps, STAND_IN_QUIET, STAND_IN), "x", Figures::Goal::AtMost, 1.1);
}

} // namespace

int main(int argc, char** argv)
{
    int roundCount = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0)
            roundCount = std::max(1, std::atoi(argv[i + 1]));
    engine::Log::SetInfoEnabled(false);
    // The servers log a line per request; the benchmark keeps that out of its output.
    std::map<std::string, std::unique_ptr<e2e::DevServer>> servers;
    servers[STAND_IN] = std::make_unique<e2e::DevServer>(e2e::DevServer::Options{.logFile = "/dev/null"});
    servers[STAND_IN_QUIET] = std::make_unique<e2e::DevServer>(e2e::DevServer::Options{.logFile = "/dev/null", .record = false});
    servers[CANNED] = std::make_unique<e2e::DevServer>(
        e2e::DevServer::Options{.logFile = "/dev/null", .script = VORL_SOURCE_DIR "/bench/node/canned-server.js", .record = false});
    servers["echo"] = std::make_unique<e2e::DevServer>(
        e2e::DevServer::Options{.logFile = "/dev/null", .script = VORL_SOURCE_DIR "/bench/node/echo-server.js", .record = false});

    // The recording stand-in also serves the comparisons with the Node client; both stand-ins are
    // warmed alike first, so that the pairs compare recording and not how warm each one's JIT is.
    // The canned answers and the echo are warmed as well: the echo's round trip keeps shrinking over
    // its first ten thousand or so, and the first rounds' floor was the higher for it.
    for (const std::string& server : {STAND_IN, STAND_IN_QUIET, CANNED}) {
        RunRoad(servers.at(server)->BaseUrl());
        RunNodePeer(servers.at(server)->BaseUrl());
    }
    RunSocketIoFloor(servers.at(CANNED)->Port());
    RunEchoFloor(servers.at("echo")->Port(), ECHO_WARM_UP);
    std::vector<Round> rounds;
    for (int i = 0; i < roundCount; ++i) {
        rounds.push_back(RunRound(i, servers));
        PrintRound(i, rounds.back());
    }
    ReportFigures(rounds);
    return 0;
}
