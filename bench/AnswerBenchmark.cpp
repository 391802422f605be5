// What an answer envelope costs before its body is decoded: reading the "httpResponse" argument
// (HttpSocketResponse::Parse) of "initApp" with the scaled world, beside inflating its body; and a
// fresh hit of the response cache (the entry found and its file read back into an answer), beside
// reading the entry file alone.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include <stdlib.h>

#include "Figures.h"
#include "TimeReporter.h"
#include "WorldBody.h"
#include "core/HttpSocketResponse.h"
#include "core/caching/SocketHttpCache.h"
#include "engine/codec/Json.h"
#include "engine/platform/Files.h"
#include "engine/platform/Time.h"

namespace {

using bench::Figures;
using bench::WorldBody;
using vorlApp::core::HttpSocketResponse;
using vorlApp::core::caching::SocketHttpCache;

// The size of the cache entry the figures are about: a ranking page as a GET answers it.
constexpr std::size_t ENTRY_BYTES = 13 * 1024;

const std::string& InitAppEnvelope()
{
    static const std::string envelope = WorldBody::Envelope(WorldBody::Scaled(), false);
    return envelope;
}

// A ranking whose envelope is about ENTRY_BYTES long: rows of varied names and numbers, which
// compress the way real ones do.
std::string RankingEnvelope()
{
    engine::Json rows = engine::Json::array();
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    std::string envelope;
    for (int rank = 1; envelope.size() < ENTRY_BYTES; ++rank) {
        for (int i = 0; i < 8; ++i, ++rank) {
            rows.push_back({{"rank", rank}, {"userID", next() % 1000000}, {"name", fmt::format("player{:x}", next())},
                {"rankPoints", next() % 100000}, {"groupTag", fmt::format("{:x}", next() % 65536)}, {"image", next() % 40}});
        }
        engine::Json body = {{"events", engine::Json::array()}, {"result", {{"status", "ok"}, {"ranking", rows}}}};
        envelope = WorldBody::Envelope(engine::Dump(body), true);
    }
    return envelope;
}

class RankingRequest final : public vorlApp::core::caching::SocketHttpCacheable {
public:
    std::string GetIdentifier() const override { return "action=getRanking&type=rank&page=1"; }
};

// A cache in a folder of its own holding one fresh ranking entry; the folder goes with it.
class StoredEntry {
public:
    StoredEntry()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorl-bench-cache-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        _folder = pattern;
        _cache = std::make_unique<SocketHttpCache>(
            SocketHttpCache::Settings{.dataFolder = _folder, .fileWork = [](std::function<void()> work) { work(); }});
        text = RankingEnvelope();
        auto response = HttpSocketResponse::Parse(text);
        if (!response)
            throw std::runtime_error("the ranking envelope does not read: " + response.Error());
        _cache->Store(request, *response, text);
        if (!_cache->TryGetCacheEntity(request))
            throw std::runtime_error("the ranking answer was not stored");
    }

    ~StoredEntry()
    {
        _cache.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    SocketHttpCache& Cache() { return *_cache; }

    RankingRequest request;
    std::string text;

private:
    std::filesystem::path _folder;
    std::unique_ptr<SocketHttpCache> _cache;
};

StoredEntry& Entry()
{
    static StoredEntry entry;
    return entry;
}

void EnvelopeParse(benchmark::State& state)
{
    const std::string& text = InitAppEnvelope();
    for (auto _ : state) {
        auto response = HttpSocketResponse::Parse(text);
        benchmark::DoNotOptimize(response);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
    state.counters["envelopeBytes"] = double(text.size());
}

void EnvelopeInflate(benchmark::State& state)
{
    auto response = HttpSocketResponse::Parse(InitAppEnvelope());
    if (!response)
        throw std::runtime_error("the initApp envelope does not read");
    for (auto _ : state) {
        auto body = response->GetDecompressedResponse();
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(response->response.size()));
}

// The link's part of a fresh hit: the entity looked up, its file read and decoded into an answer.
void CacheHit(benchmark::State& state)
{
    StoredEntry& entry = Entry();
    for (auto _ : state) {
        auto entity = entry.Cache().TryGetCacheEntity(entry.request);
        auto response = entity->GetResponse();
        benchmark::DoNotOptimize(response);
    }
    state.counters["entryBytes"] = double(entry.text.size());
}

void ReadEntryFile(benchmark::State& state)
{
    StoredEntry& entry = Entry();
    const auto path = entry.Cache().TryGetCacheEntity(entry.request)->FilePath();
    for (auto _ : state) {
        auto text = engine::ReadFile(path);
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(EnvelopeParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnvelopeInflate)->Unit(benchmark::kMicrosecond);
BENCHMARK(CacheHit)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadEntryFile)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    bench::TimeReporter::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::cout << fmt::format("initApp envelope: {} bytes; cache entry: {} bytes\n", InitAppEnvelope().size(), Entry().text.size());
    bench::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::cout << "\n";
    if (double parse = reporter.Seconds("EnvelopeParse"); parse > 0)
        Figures::Report("envelope parse, initApp with the scaled world", double(InitAppEnvelope().size()) / parse / 1e6, "MB/s",
            Figures::Goal::AtLeast, 500);
    Figures::Ratio("envelope parse / inflating its body", reporter.Seconds("EnvelopeParse"), reporter.Seconds("EnvelopeInflate"));
    Figures::Report("fresh cache hit", reporter.Seconds("CacheHit") * 1e6, "us");
    Figures::Ratio("fresh cache hit / reading its entry file", reporter.Seconds("CacheHit"), reporter.Seconds("ReadEntryFile"),
        Figures::Goal::AtMost, 2.0);
    return 0;
}
