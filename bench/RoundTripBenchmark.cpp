// The request road's round trip against the stand-in, and the same exchange done by the npm
// socket.io-client in Node against the same stand-in in the same run (bench/roundtrip-node.js).
// Each request goes the whole way: Run, the envelope, the link's thread, the stand-in, the answer,
// the decode of Response<T>, the models and events (none here) and the callback. The client runs
// its frames back to back, so the numbers are those of the road, not of a 60 Hz frame rate.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SocketConnection.h"
#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "e2e/support/DevServer.h"
#include "e2e/support/LiveRoad.h"
#include "engine/codec/Json.h"
#include "engine/platform/Log.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int WARM_UP = 200;
constexpr int SEQUENTIAL = 2000;
constexpr int IN_FLIGHT = 32;
constexpr int BATCHES = 100;

class BenchPing final : public vorlApp::core::actions::AbstractUpdate<vorlApp::core::actions::DefaultResult> {
public:
    BenchPing() : AbstractUpdate("benchPing") { AddField("id", 1); }
};

struct Summary {
    std::string mode;
    std::size_t count = 0;
    double p50us = 0;
    double p99us = 0;
    double rps = 0;
};

Summary Summarize(std::string mode, std::vector<double> latenciesUs, double seconds)
{
    std::sort(latenciesUs.begin(), latenciesUs.end());
    auto at = [&](double p) { return latenciesUs[std::min(latenciesUs.size() - 1, std::size_t(double(latenciesUs.size()) * p))]; };
    return {std::move(mode), latenciesUs.size(), at(0.5), at(0.99), double(latenciesUs.size()) / seconds};
}

e2e::DevServer* server = nullptr;
e2e::LiveRoad* road = nullptr;
std::vector<Summary> clientResults;

// Sends `count` requests at once and runs frames until every one is answered; returns each one's
// time from Run to its callback.
std::vector<double> RoundTrips(int count)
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
    if (!road->RunUntil([&] { return answered == count; }, std::chrono::seconds(30)))
        throw std::runtime_error("the stand-in stopped answering");
    return latencies;
}

void Sequential(benchmark::State& state)
{
    RoundTrips(WARM_UP);
    std::vector<double> latencies;
    auto start = Clock::now();
    for (auto _ : state) {
        auto one = RoundTrips(1);
        latencies.push_back(one[0]);
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Summary summary = Summarize("sequential", latencies, seconds);
    state.counters["p50_us"] = summary.p50us;
    state.counters["p99_us"] = summary.p99us;
    state.counters["req_per_s"] = summary.rps;
    clientResults.push_back(summary);
}

void InFlight(benchmark::State& state)
{
    const int inFlight = int(state.range(0));
    std::vector<double> latencies;
    auto start = Clock::now();
    for (auto _ : state) {
        auto batch = RoundTrips(inFlight);
        latencies.insert(latencies.end(), batch.begin(), batch.end());
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Summary summary = Summarize(fmt::format("in-flight {}", inFlight), latencies, seconds);
    state.counters["p50_us"] = summary.p50us;
    state.counters["p99_us"] = summary.p99us;
    state.counters["req_per_s"] = summary.rps;
    clientResults.push_back(summary);
}

std::vector<Summary> RunNodePeer(const std::string& url)
{
    std::string command = fmt::format("node {}/bench/roundtrip-node.js --url {} --sequential {} --in-flight {} --batches {}",
        VORL_SOURCE_DIR, url, SEQUENTIAL, IN_FLIGHT, BATCHES);
    std::vector<Summary> results;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return results;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe)) {
        auto json = engine::ParseJson(line);
        if (!json)
            continue;
        results.push_back({json->value("mode", ""), json->value("count", std::size_t(0)), json->value("p50_us", 0.0),
            json->value("p99_us", 0.0), json->value("rps", 0.0)});
    }
    ::pclose(pipe);
    return results;
}

void PrintComparison(const std::vector<Summary>& node)
{
    std::printf("\n%-14s %-26s %8s %10s %10s %12s\n", "mode", "client", "requests", "p50 us", "p99 us", "requests/s");
    for (const Summary& ours : clientResults) {
        auto peer = std::find_if(node.begin(), node.end(), [&](const Summary& s) { return s.mode == ours.mode; });
        std::printf("%-14s %-26s %8zu %10.1f %10.1f %12.1f\n", ours.mode.c_str(), "vorl (C++ request road)", ours.count,
            ours.p50us, ours.p99us, ours.rps);
        if (peer == node.end()) {
            std::printf("%-14s %-26s (no result)\n", ours.mode.c_str(), "node socket.io-client");
            continue;
        }
        std::printf("%-14s %-26s %8zu %10.1f %10.1f %12.1f\n", ours.mode.c_str(), "node socket.io-client", peer->count,
            peer->p50us, peer->p99us, peer->rps);
        std::printf("%-14s %-26s %8s %9.2fx %9.2fx %11.2fx\n", ours.mode.c_str(), "ratio vorl / node", "",
            ours.p50us / peer->p50us, ours.p99us / peer->p99us, ours.rps / peer->rps);
    }
}

} // namespace

int main(int argc, char** argv)
{
    engine::Log::SetInfoEnabled(false);
    // The stand-in logs a line per request; the benchmark keeps that out of its output.
    e2e::DevServer devServer(e2e::DevServer::Options{.logFile = "/dev/null"});
    e2e::LiveRoad liveRoad(devServer.BaseUrl(), 4);
    liveRoad.SetFramePause(std::chrono::microseconds(0));
    server = &devServer;
    road = &liveRoad;
    if (!liveRoad.RunUntil([] { return vorlApp::core::SocketConnection::IsConnected(); })) {
        std::fprintf(stderr, "bench_roundtrip: the client did not connect to the stand-in\n");
        return 1;
    }

    benchmark::RegisterBenchmark("RoundTrip/Sequential", Sequential)->Iterations(SEQUENTIAL)->UseRealTime()->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("RoundTrip/InFlight", InFlight)->Arg(IN_FLIGHT)->Iterations(BATCHES)->UseRealTime()->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    PrintComparison(RunNodePeer(devServer.BaseUrl()));
    return 0;
}
