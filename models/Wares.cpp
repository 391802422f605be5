/*
 * Reads the waiting wares from parsed JSON or straight from tokens, and writes them back. Both
 * directions walk the same member lists, so a member added to a list is read and written alike. An
 * object that was read ends in Counted, which reports the left-out values and assigns the next
 * version.
 */
#include "models/Wares.h"

#include <limits>

#include <fmt/format.h>

#include "engine/codec/JsonReader.h"
#include "engine/codec/JsonReaderFromTokens.h"
#include "engine/platform/Log.h"
#include "models/SnapshotJson.h"

namespace vorlApp::models {
namespace {

constexpr std::string_view MODEL_NAME = "wares";

// Generic in the stock type, so one list serves both BuildingWares and DecorationWares.
constexpr auto STOCK_MEMBERS = [](auto& stock, auto&& member) {
    member("wares", stock.wares);
    member("maxWares", stock.maxWares);
};

constexpr auto MEMBERS = [](auto& model, auto&& member) {
    member("buildings", model.buildings);
    member("decorations", model.decorations);
};

} // namespace

void from_json(const engine::Json& json, Wares::BuildingWares& wares)
{
    engine::ReadMemberList(json, wares, STOCK_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Wares::BuildingWares& wares)
{
    return engine::ReadRecordFromTokens(reader, first, wares, STOCK_MEMBERS);
}

void to_json(engine::Json& json, const Wares::BuildingWares& wares)
{
    engine::WriteMemberList(json, wares, STOCK_MEMBERS);
}

void from_json(const engine::Json& json, Wares::DecorationWares& wares)
{
    engine::ReadMemberList(json, wares, STOCK_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Wares::DecorationWares& wares)
{
    return engine::ReadRecordFromTokens(reader, first, wares, STOCK_MEMBERS);
}

void to_json(engine::Json& json, const Wares::DecorationWares& wares)
{
    engine::WriteMemberList(json, wares, STOCK_MEMBERS);
}

void from_json(const engine::Json& json, Wares& model)
{
    if (!IsSnapshotObject(json, MODEL_NAME)) {
        // The counter is not advanced here, so a value that is no object uses up no version.
        model.version = -1;
        return;
    }
    // Has to exist before the members are read, since Counted asks it how many values were left
    // out.
    const engine::JsonIssues issues;
    engine::ReadMemberList(json, model, MEMBERS);
    Wares::Counted(issues, model);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Wares& model)
{
    // Kept for the Repeated case, which parses the value again from its beginning.
    const std::size_t start = reader.TokenStart();
    auto readParsed = [&](std::optional<engine::Json> parsed) {
        if (!parsed)
            return false;
        model = Wares();
        from_json(*parsed, model);
        return true;
    };
    if (first != engine::JsonTokenReader::Token::BeginObject)
        return readParsed(engine::ReadJsonValue(reader, first));
    const engine::JsonIssues issues;
    switch (engine::ReadMemberListFromTokens(reader, first, model, MEMBERS)) {
    case engine::MembersRead::Read:
        Wares::Counted(issues, model);
        return true;
    case engine::MembersRead::Fault:
        return false;
    case engine::MembersRead::Repeated:
        break;
    }
    // The parsed reading counts its own issues, so those of the abandoned attempt are dropped.
    // Counted was not called for that attempt either, and the snapshot still advances the version
    // by one.
    issues.Forget();
    return readParsed(engine::ParseReadValue(reader, start));
}

void to_json(engine::Json& json, const Wares& model)
{
    engine::WriteMemberList(json, model, MEMBERS);
    // Written separately because the version is the client's count and not in MEMBERS; listing it
    // there would make the readings take it from the JSON.
    json["version"] = model.version;
}

void Wares::Counted(const engine::JsonIssues& issues, Wares& model)
{
    if (issues.Count() > 0)
        engine::Log::Warning(fmt::format("{}: {} values that do not read were left out", MODEL_NAME, issues.Count()));
    // At the int32 limit the counter stays: an equal version still replaces.
    if (_versionCounter < std::numeric_limits<std::int32_t>::max())
        ++_versionCounter;
    // With the counter at 4, the model gets 5 and the next snapshot 6.
    model.version = _versionCounter;
}

} // namespace vorlApp::models
