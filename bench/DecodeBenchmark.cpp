// What an answer carrying the whole world costs the client: the body of "initApp" (texts, rules
// catalogue scaled up to a large real one, player, town, map, group, wares, global state) parsed,
// decoded into the models and applied through the hub, against plain JSON parsing of the same bytes
// and the library's own ordered parse.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/codec/Json.h"
#include "models/All.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"

namespace {

using engine::Json;
using namespace vorlApp::models;

constexpr std::size_t CATALOGUE_BYTES = 2 * 1024 * 1024;

Json Fixture(const std::string& name)
{
    std::string path = std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/" + name + ".json";
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("no fixture " + path);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// The fixture catalogue grown to `bytes` of JSON by adding entries to its id-keyed tables, each a
// copy of the table's first entry under a new id, the way a catalogue with years of content looks.
Json ScaledCatalogue(std::size_t bytes)
{
    Json con = Fixture("con");
    struct Table {
        const char* name;
        const char* idKey;
        Json pattern;
    };
    Table tables[] = {{"achievements", "acvID", {}}, {"quests", "questID", {}}, {"avatarItems", "id", {}},
        {"townDecorations", "id", {}}};
    for (Table& table : tables)
        table.pattern = con.at(table.name).begin().value();
    int nextID = 100000;
    while (engine::Dump(con).size() < bytes) {
        for (int round = 0; round < 250; ++round) {
            for (Table& table : tables) {
                Json entry = table.pattern;
                entry[table.idKey] = nextID;
                con[table.name][std::to_string(nextID)] = std::move(entry);
                ++nextID;
            }
        }
    }
    return con;
}

// The answer body, members in the order the server writes them.
const std::string& Body()
{
    static const std::string body = [] {
        Json json = Json::object();
        json["user"] = Fixture("user");
        json["town"] = Fixture("town");
        json["map"] = Fixture("map");
        json["group"] = Fixture("group");
        json["wares"] = Fixture("wares");
        json["all"] = Fixture("all");
        json["i18n"] = Fixture("i18n-en");
        json["con"] = ScaledCatalogue(CATALOGUE_BYTES);
        json["events"] = Json::array();
        json["result"] = {{"status", "ok"}};
        return engine::Dump(json);
    }();
    return body;
}

template<class T>
std::shared_ptr<T> DecodeMember(const Json& body, const char* key)
{
    auto found = body.find(key);
    if (found == body.end())
        return nullptr;
    auto model = std::make_shared<T>();
    from_json(*found, *model);
    return model;
}

// The text table decodes through its own reader where it has one; otherwise "texts" is read here.
template<class L>
std::shared_ptr<L> DecodeTexts(const Json& body)
{
    auto found = body.find("i18n");
    if (found == body.end())
        return nullptr;
    if constexpr (requires(const Json& json, L& table) { from_json(json, table); }) {
        auto table = std::make_shared<L>();
        from_json(*found, *table);
        return table;
    } else {
        std::map<std::string, std::string, std::less<>> texts;
        for (const auto& [key, value] : found->at("texts").items())
            texts.emplace(key, value.template get<std::string>());
        return std::make_shared<L>(std::move(texts), found->value("version", -1));
    }
}

void DecodeAndApply(benchmark::State& state)
{
    const std::string& bytes = Body();
    for (auto _ : state) {
        Json body = engine::ParseJson(bytes).Value();
        Models::Types changed = Models::Apply(
            ServerModels{
                .i18n = DecodeTexts<Localization>(body),
                .con = DecodeMember<Constants>(body, "con"),
                .all = DecodeMember<All>(body, "all"),
                .user = DecodeMember<User>(body, "user"),
                .town = DecodeMember<Town>(body, "town"),
                .map = DecodeMember<Map>(body, "map"),
                .group = DecodeMember<Group>(body, "group"),
                .wares = DecodeMember<Wares>(body, "wares"),
            },
            Models::ApplyOrder::Answer);
        benchmark::DoNotOptimize(changed);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
    state.counters["bodyBytes"] = double(bytes.size());
}

// The client's JSON value keeps member order, which the decoders need.
void ParseOrderedJson(benchmark::State& state)
{
    const std::string& bytes = Body();
    for (auto _ : state) {
        auto body = engine::ParseJson(bytes);
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}

// The same value through the library's own ordered parse, which compares every new member with
// all the earlier ones of its object.
void ParseOrderedJsonLibrary(benchmark::State& state)
{
    const std::string& bytes = Body();
    for (auto _ : state) {
        Json body = Json::parse(bytes);
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}

void ParsePlainJson(benchmark::State& state)
{
    const std::string& bytes = Body();
    for (auto _ : state) {
        nlohmann::json body = nlohmann::json::parse(bytes);
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}

BENCHMARK(DecodeAndApply)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOrderedJson)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseOrderedJsonLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(ParsePlainJson)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each benchmark's time per iteration for the ratios: the median when
// the run has repetitions, else the one measurement.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                times[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Time(const std::string& name) const
    {
        for (const auto* table : {&medians, &times})
            if (auto found = table->find(name); found != table->end())
                return found->second;
        return 0;
    }

private:
    std::map<std::string, double> medians;
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::cout << fmt::format("answer body: {} bytes\n", Body().size());
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double plain = reporter.Time("ParsePlainJson");
    if (plain > 0) {
        if (double decode = reporter.Time("DecodeAndApply"); decode > 0)
            std::cout << fmt::format("decode and apply / plain parse: {:.2f}\n", decode / plain);
        if (double ordered = reporter.Time("ParseOrderedJson"); ordered > 0)
            std::cout << fmt::format("ordered parse / plain parse: {:.2f}\n", ordered / plain);
        if (double library = reporter.Time("ParseOrderedJsonLibrary"); library > 0)
            std::cout << fmt::format("library ordered parse / plain parse: {:.2f}\n", library / plain);
    }
    return 0;
}
