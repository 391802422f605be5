// What an answer carrying the whole world costs the client: the body of "initApp" (texts, rules
// catalogue, player, town, map, group, wares, global state) read the way the request road reads it
// (Response<InitAppResult> through the default "$type" binder) and applied through the hub, for the
// fixture world as it is and with its catalogue scaled up to a large real one; beside it, plain
// JSON parsing of the same bytes, the client's ordered parse and the library's own ordered parse.
// And the pushes: the stand-in's sample batch of every event type, and a models push carrying the
// fixture town, read the way the push road reads them (parsed, then the events through the binder),
// beside the town read straight from its text, what a streamed push road could come to.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "Figures.h"
#include "TimeReporter.h"
#include "WorldBody.h"
#include "core/actions/AbstractUpdate.h"
#include "core/actions/InitApp.h"
#include "core/actions/Response.h"
#include "core/serverEvent/IServerEvent.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonTokenReader.h"
#include "models/Localization.h"
#include "models/Town.h"
#include "models/Models.h"
#include "models/User.h"

namespace {

using engine::Json;
using bench::Figures;
using bench::WorldBody;
using vorlApp::models::Models;

const std::string& BodyOf(const benchmark::State& state)
{
    return state.range(0) != 0 ? WorldBody::Scaled() : WorldBody::Unscaled();
}

void Bytes(benchmark::State& state, const std::string& bytes)
{
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
    state.counters["bodyBytes"] = double(bytes.size());
}

void DecodeAndApply(benchmark::State& state)
{
    using namespace vorlApp::core::actions;
    const std::string& bytes = BodyOf(state);
    for (auto _ : state) {
        auto response = DecodeResponse<InitAppResult>(bytes, *AbstractUpdate<>::DEFAULT_BINDER);
        Models::Types changed = Models::Apply(std::move(response), Models::ApplyOrder::Answer);
        benchmark::DoNotOptimize(changed);
    }
    Bytes(state, bytes);
}

// The client's JSON value keeps member order, which the decoders need.
void ParseOrderedJson(benchmark::State& state)
{
    const std::string& bytes = BodyOf(state);
    for (auto _ : state) {
        auto body = engine::ParseJson(bytes);
        benchmark::DoNotOptimize(body);
    }
    Bytes(state, bytes);
}

// The same value through the library's own ordered parse, which compares every new member with
// all the earlier ones of its object.
void ParseOrderedJsonLibrary(benchmark::State& state)
{
    const std::string& bytes = BodyOf(state);
    for (auto _ : state) {
        Json body = Json::parse(bytes);
        benchmark::DoNotOptimize(body);
    }
    Bytes(state, bytes);
}

void ParsePlainJson(benchmark::State& state)
{
    const std::string& bytes = BodyOf(state);
    for (auto _ : state) {
        nlohmann::json body = nlohmann::json::parse(bytes);
        benchmark::DoNotOptimize(body);
    }
    Bytes(state, bytes);
}

// Arg 0: the fixture world as it is; 1: its catalogue scaled up.
// The player's snapshot of the fixture world alone, straight from its text and parsed first.
const std::string& PlayerText()
{
    static const std::string text = engine::Dump(Json::parse(WorldBody::Unscaled()).at("user"));
    return text;
}

void ReadPlayerFromText(benchmark::State& state)
{
    const std::string& text = PlayerText();
    for (auto _ : state) {
        vorlApp::models::User user;
        engine::JsonTokenReader reader(text);
        benchmark::DoNotOptimize(from_tokens(reader, reader.Next(), user));
    }
    Bytes(state, text);
}

void ReadPlayerParsed(benchmark::State& state)
{
    const std::string& text = PlayerText();
    for (auto _ : state) {
        vorlApp::models::User user;
        from_json(*engine::ParseJson(text), user);
        benchmark::DoNotOptimize(user);
    }
    Bytes(state, text);
}

BENCHMARK(ReadPlayerFromText);
BENCHMARK(ReadPlayerParsed);
BENCHMARK(DecodeAndApply)->ArgName("scaled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOrderedJson)->ArgName("scaled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOrderedJsonLibrary)->ArgName("scaled")->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ParsePlainJson)->ArgName("scaled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

double MegabytesPerSecond(std::size_t bytes, double seconds)
{
    return seconds > 0 ? double(bytes) / seconds / 1e6 : 0;
}

std::string FixtureText(const std::string& name)
{
    std::ifstream in(std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return engine::Dump(Json::parse(text.str()));
}

const std::string& TownText()
{
    static const std::string text = FixtureText("town");
    return text;
}

const std::string& PushOf(const benchmark::State& state)
{
    static const std::string sample = FixtureText("events");
    static const std::string town = R"([{"$type":"modelsEvent","town":)" + TownText() + "}]";
    return state.range(0) != 0 ? town : sample;
}

// As SocketConnection reads a "serverEvents" packet.
void DecodePush(benchmark::State& state)
{
    using namespace vorlApp::core::actions;
    const std::string& bytes = PushOf(state);
    const Binder& binder = *AbstractUpdate<>::DEFAULT_BINDER;
    for (auto _ : state) {
        auto json = engine::ParseJson(bytes);
        Binder::Scope scope(binder);
        auto events = binder.DecodeArray<vorlApp::core::serverEvent::IServerEvent>(*json);
        benchmark::DoNotOptimize(events);
    }
    Bytes(state, bytes);
}

void ReadTownFromText(benchmark::State& state)
{
    const std::string& bytes = TownText();
    for (auto _ : state) {
        engine::JsonTokenReader reader(bytes);
        vorlApp::models::Town town;
        benchmark::DoNotOptimize(from_tokens(reader, reader.Next(), town));
    }
    Bytes(state, bytes);
}

// The texts are about half the fixture world's bytes: many short entries, each a key and a text.
void ReadTextsFromText(benchmark::State& state)
{
    static const std::string bytes = FixtureText("i18n-en");
    for (auto _ : state) {
        engine::JsonTokenReader reader(bytes);
        vorlApp::models::Localization texts;
        benchmark::DoNotOptimize(from_tokens(reader, reader.Next(), texts));
    }
    Bytes(state, bytes);
}

BENCHMARK(DecodePush)->ArgName("town")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadTownFromText)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadTextsFromText)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    bench::TimeReporter::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::cout << fmt::format("answer body: {} bytes; scaled: {} bytes\n", WorldBody::Unscaled().size(), WorldBody::Scaled().size());
    bench::TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Models::ResetForTests();

    const double scaled = MegabytesPerSecond(WorldBody::Scaled().size(), reporter.Seconds("DecodeAndApply/scaled:1"));
    const double unscaled = MegabytesPerSecond(WorldBody::Unscaled().size(), reporter.Seconds("DecodeAndApply/scaled:0"));
    std::cout << "\n";
    // The fixture world as it is is held to the same rate per byte as the scaled one.
    if (scaled > 0)
        Figures::Report("decode and apply, scaled world", scaled, "MB/s", Figures::Goal::AtLeast, 150);
    if (unscaled > 0)
        Figures::Report("decode and apply, fixture world", unscaled, "MB/s", Figures::Goal::AtLeast, 150);
    Figures::Ratio("decode and apply / plain parse, scaled world", reporter.Seconds("DecodeAndApply/scaled:1"),
        reporter.Seconds("ParsePlainJson/scaled:1"), Figures::Goal::AtMost, 0.5);
    Figures::Ratio("decode and apply / plain parse, fixture world", reporter.Seconds("DecodeAndApply/scaled:0"),
        reporter.Seconds("ParsePlainJson/scaled:0"), Figures::Goal::AtMost, 0.5);
    Figures::Ratio("decode and apply rate, fixture world / scaled world", unscaled, scaled);
    Figures::Ratio("player from the text / parsed and read", reporter.Seconds("ReadPlayerFromText"), reporter.Seconds("ReadPlayerParsed"));
    Figures::Ratio("ordered parse / plain parse, scaled world", reporter.Seconds("ParseOrderedJson/scaled:1"),
        reporter.Seconds("ParsePlainJson/scaled:1"));
    Figures::Ratio("library ordered parse / plain parse, scaled world", reporter.Seconds("ParseOrderedJsonLibrary/scaled:1"),
        reporter.Seconds("ParsePlainJson/scaled:1"));
    const double townPush = reporter.Seconds("DecodePush/town:1");
    if (townPush > 0) {
        Figures::Report("models push of the fixture town, parsed road", townPush * 1e6, "us");
        Figures::Report("stand-in's sample push batch, parsed road", reporter.Seconds("DecodePush/town:0") * 1e6, "us");
        Figures::Ratio("the town read from its text / models push of it, parsed road", reporter.Seconds("ReadTownFromText"),
            townPush);
    }
    return 0;
}
