// The request road's round trip, in one run against three servers and beside two peers:
// - the stand-in (tools/devserver), recording every envelope as the end-to-end tests have it, and
//   the same stand-in not recording, which shows what the recording costs the road;
// - the canned-answer server (bench/node/canned-server.js): the same socket.io server answering
//   with answers made at its start, so that the time left is the clients' and the link's;
// - the npm socket.io-client in Node doing the same exchange (bench/node/roundtrip-client.js);
// - the floor: a bare Beast WebSocket client against a bare Node ws echo server
//   (bench/node/echo-server.js), 256-byte texts in sequence.
// Each request of the road goes the whole way: Run, the envelope, the link's thread, the server,
// the answer, the decode of Response<T>, the models and events (none here) and the callback. The
// client runs its frames back to back, so the numbers are those of the road, not of a 60 Hz frame
// rate.

#include <benchmark/benchmark.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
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
constexpr int SEQUENTIAL = 2000;
constexpr int IN_FLIGHT = 32;
constexpr int BATCHES = 100;
constexpr std::size_t ECHO_BYTES = 256;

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
    double p99us = 0;
    double rps = 0;
};

Summary Summarize(std::vector<double> latenciesUs, double seconds)
{
    if (latenciesUs.empty())
        return {};
    std::sort(latenciesUs.begin(), latenciesUs.end());
    auto at = [&](double p) { return latenciesUs[std::min(latenciesUs.size() - 1, std::size_t(double(latenciesUs.size()) * p))]; };
    return {latenciesUs.size(), at(0.5), at(0.99), double(latenciesUs.size()) / seconds};
}

void Publish(benchmark::State& state, const Summary& summary)
{
    state.counters["p50_us"] = summary.p50us;
    state.counters["p99_us"] = summary.p99us;
    state.counters["req_per_s"] = summary.rps;
}

// Results by server, then by mode.
using Results = std::map<std::string, std::map<std::string, Summary>>;
Results vorlResults;
Summary echoFloor;

std::map<std::string, std::unique_ptr<e2e::DevServer>> servers;
std::unique_ptr<e2e::LiveRoad> road;
std::string roadServer;

// The one live client, connected to `server`: the runtime allows one at a time, so switching
// servers ends the previous client first.
e2e::LiveRoad& RoadTo(const std::string& server);

// Sends `count` requests at once and runs frames until every one is answered; returns each one's
// time from Run to its callback.
std::vector<double> RoundTrips(e2e::LiveRoad& live, int count)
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
    if (!live.RunUntil([&] { return answered == count; }, std::chrono::seconds(30)))
        throw std::runtime_error("the server stopped answering");
    return latencies;
}

e2e::LiveRoad& RoadTo(const std::string& server)
{
    if (road && roadServer == server)
        return *road;
    road.reset();
    road = std::make_unique<e2e::LiveRoad>(servers.at(server)->BaseUrl(), 4);
    roadServer = server;
    road->SetFramePause(std::chrono::microseconds(0));
    if (!road->RunUntil([] { return vorlApp::core::SocketConnection::IsConnected(); }))
        throw std::runtime_error("the client did not connect to the " + server);
    RoundTrips(*road, WARM_UP);
    return *road;
}

void Sequential(benchmark::State& state, const std::string& server)
{
    e2e::LiveRoad& live = RoadTo(server);
    std::vector<double> latencies;
    auto start = Clock::now();
    for (auto _ : state)
        latencies.push_back(RoundTrips(live, 1)[0]);
    Summary summary = Summarize(latencies, std::chrono::duration<double>(Clock::now() - start).count());
    Publish(state, summary);
    vorlResults[server][SEQUENTIAL_MODE] = summary;
}

void InFlight(benchmark::State& state, const std::string& server)
{
    e2e::LiveRoad& live = RoadTo(server);
    std::vector<double> latencies;
    auto start = Clock::now();
    for (auto _ : state) {
        auto batch = RoundTrips(live, IN_FLIGHT);
        latencies.insert(latencies.end(), batch.begin(), batch.end());
    }
    Summary summary = Summarize(latencies, std::chrono::duration<double>(Clock::now() - start).count());
    Publish(state, summary);
    vorlResults[server][IN_FLIGHT_MODE] = summary;
}

// A synchronous Beast client: write a text, read its echo, again.
void EchoFloor(benchmark::State& state)
{
    namespace beast = boost::beast;
    using tcp = boost::asio::ip::tcp;
    const int port = servers.at("echo")->Port();
    boost::asio::io_context io;
    tcp::resolver resolver(io);
    beast::websocket::stream<tcp::socket> ws(io);
    boost::asio::connect(ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
    ws.next_layer().set_option(tcp::no_delay(true));
    ws.handshake(fmt::format("127.0.0.1:{}", port), "/");
    ws.text(true);
    const std::string message(ECHO_BYTES, 'e');
    beast::flat_buffer buffer;
    auto once = [&] {
        ws.write(boost::asio::buffer(message));
        ws.read(buffer);
        if (buffer.size() != message.size())
            throw std::runtime_error("the echo differs");
        buffer.consume(buffer.size());
    };
    for (int i = 0; i < WARM_UP; ++i)
        once();
    std::vector<double> latencies;
    auto start = Clock::now();
    for (auto _ : state) {
        auto sent = Clock::now();
        once();
        latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
    }
    echoFloor = Summarize(latencies, std::chrono::duration<double>(Clock::now() - start).count());
    Publish(state, echoFloor);
    beast::error_code ignored;
    ws.close(beast::websocket::close_code::normal, ignored);
}

// The Node peer against one server; its results by mode.
std::map<std::string, Summary> RunNodePeer(const std::string& url)
{
    std::string command = fmt::format("node {}/bench/node/roundtrip-client.js --url {} --sequential {} --in-flight {} --batches {}",
        VORL_SOURCE_DIR, url, SEQUENTIAL, IN_FLIGHT, BATCHES);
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
            json->value("p99_us", 0.0), json->value("rps", 0.0)};
    }
    ::pclose(pipe);
    return results;
}

void PrintRow(const std::string& mode, const char* who, const Summary& s)
{
    std::printf("%-14s %-28s %8zu %10.1f %10.1f %12.1f\n", mode.c_str(), who, s.count, s.p50us, s.p99us, s.rps);
}

void PrintComparison(const std::string& server, const std::map<std::string, Summary>& node)
{
    std::printf("\nagainst the %s\n%-14s %-28s %8s %10s %10s %12s\n", server.c_str(), "mode", "client", "requests", "p50 us",
        "p99 us", "requests/s");
    for (const auto& [mode, ours] : vorlResults[server]) {
        PrintRow(mode, "vorl (C++ request road)", ours);
        auto peer = node.find(mode);
        if (peer == node.end()) {
            std::printf("%-14s %-28s (no result)\n", mode.c_str(), "node socket.io-client");
            continue;
        }
        PrintRow(mode, "node socket.io-client", peer->second);
        std::printf("%-14s %-28s %8s %9.2fx %9.2fx %11.2fx\n", mode.c_str(), "ratio vorl / node", "",
            ours.p50us / peer->second.p50us, ours.p99us / peer->second.p99us, ours.rps / peer->second.rps);
    }
}

void ReportFigures(const std::map<std::string, Summary>& nodeStandIn, const std::map<std::string, Summary>& nodeCanned)
{
    auto at = [](const std::map<std::string, Summary>& table, const std::string& mode) {
        auto found = table.find(mode);
        return found == table.end() ? Summary{} : found->second;
    };
    const Summary standInSeq = at(vorlResults[STAND_IN], SEQUENTIAL_MODE);
    const Summary standInFlight = at(vorlResults[STAND_IN], IN_FLIGHT_MODE);
    const Summary quietSeq = at(vorlResults[STAND_IN_QUIET], SEQUENTIAL_MODE);
    const Summary quietFlight = at(vorlResults[STAND_IN_QUIET], IN_FLIGHT_MODE);
    const Summary cannedSeq = at(vorlResults[CANNED], SEQUENTIAL_MODE);
    const Summary cannedFlight = at(vorlResults[CANNED], IN_FLIGHT_MODE);
    std::printf("\n");
    Figures::Report("echo floor p50 (Beast client, Node ws, 256 bytes)", echoFloor.p50us, "us");
    Figures::Report("road p50, stand-in", standInSeq.p50us, "us");
    Figures::Ratio("road p50 / node p50, stand-in", standInSeq.p50us, at(nodeStandIn, SEQUENTIAL_MODE).p50us);
    Figures::Ratio("road rps / node rps, 32 in flight, stand-in", standInFlight.rps, at(nodeStandIn, IN_FLIGHT_MODE).rps);
    Figures::Report("road p50, canned answers", cannedSeq.p50us, "us");
    Figures::Ratio("road p50 / node p50, canned answers", cannedSeq.p50us, at(nodeCanned, SEQUENTIAL_MODE).p50us,
        Figures::Goal::AtMost, 0.7);
    Figures::Ratio("road rps / node rps, 32 in flight, canned answers", cannedFlight.rps, at(nodeCanned, IN_FLIGHT_MODE).rps,
        Figures::Goal::AtLeast, 2.0);
    Figures::Ratio("road p50, canned answers / echo floor p50", cannedSeq.p50us, echoFloor.p50us, Figures::Goal::AtMost, 1.5);
    // What recording every envelope costs the road it measures.
    Figures::Ratio("road p50, stand-in recording / not recording", standInSeq.p50us, quietSeq.p50us, Figures::Goal::AtMost, 1.1);
    Figures::Ratio("road rps, 32 in flight, stand-in not recording / recording", quietFlight.rps, standInFlight.rps,
        Figures::Goal::AtMost, 1.1);
}

} // namespace

int main(int argc, char** argv)
{
    engine::Log::SetInfoEnabled(false);
    // The stand-in logs a line per request; the benchmark keeps that out of its output.
    servers[STAND_IN] = std::make_unique<e2e::DevServer>(e2e::DevServer::Options{.logFile = "/dev/null"});
    servers[STAND_IN_QUIET] = std::make_unique<e2e::DevServer>(e2e::DevServer::Options{.logFile = "/dev/null", .record = false});
    servers[CANNED] = std::make_unique<e2e::DevServer>(
        e2e::DevServer::Options{.logFile = "/dev/null", .script = VORL_SOURCE_DIR "/bench/node/canned-server.js", .record = false});
    servers["echo"] = std::make_unique<e2e::DevServer>(
        e2e::DevServer::Options{.logFile = "/dev/null", .script = VORL_SOURCE_DIR "/bench/node/echo-server.js", .record = false});

    benchmark::RegisterBenchmark("Echo/Floor", EchoFloor)->Iterations(SEQUENTIAL)->UseRealTime()->Unit(benchmark::kMicrosecond);
    for (const std::string& server : {STAND_IN, STAND_IN_QUIET, CANNED}) {
        benchmark::RegisterBenchmark(fmt::format("RoundTrip/{}/Sequential", server).c_str(), Sequential, server)
            ->Iterations(SEQUENTIAL)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(fmt::format("RoundTrip/{}/InFlight", server).c_str(), InFlight, server)
            ->Arg(IN_FLIGHT)
            ->Iterations(BATCHES)
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    road.reset();

    auto nodeStandIn = RunNodePeer(servers.at(STAND_IN)->BaseUrl());
    auto nodeCanned = RunNodePeer(servers.at(CANNED)->BaseUrl());
    PrintComparison(STAND_IN, nodeStandIn);
    PrintComparison(STAND_IN_QUIET, {});
    PrintComparison(CANNED, nodeCanned);
    ReportFigures(nodeStandIn, nodeCanned);
    return 0;
}
