/*
 * Reads and writes the shared state through one member list per type, which the parsed-value
 * reader, the token reader and the writer all use, so a member added to a list reaches all three.
 */
#include "models/All.h"

#include <fmt/format.h>

#include "engine/codec/JsonReader.h"
#include "engine/codec/JsonReaderFromTokens.h"
#include "engine/platform/Log.h"
#include "models/SnapshotMembers.h"

namespace vorlApp::models {
namespace {

constexpr std::string_view MODEL_NAME = "all";

constexpr auto HAPPENING_MEMBERS = [](auto& happening, auto&& member) {
    member("id", happening.id);
    member("type", happening.type);
    member("status", happening.status);
    member("dtEnd", happening.dtEnd);
};

// The model type is deduced, so the same list binds to a mutable model when reading and to a const
// one when writing.
constexpr auto MEMBERS = [](auto& model, auto&& member) {
    member("tradePrices", model.tradePrices);
    member("nextGroupWar", model.nextGroupWar);
    member("happening", model.happening);
};

} // namespace

void from_json(const engine::Json& json, All::Happening& happening)
{
    engine::ReadMemberList(json, happening, HAPPENING_MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, All::Happening& happening)
{
    return engine::ReadRecordFromTokens(reader, first, happening, HAPPENING_MEMBERS);
}

void to_json(engine::Json& json, const All::Happening& happening)
{
    engine::WriteMemberList(json, happening, HAPPENING_MEMBERS);
}

void from_json(const engine::Json& json, All& model)
{
    ReadSnapshotMembers(json, model, MODEL_NAME, MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, All& model)
{
    return ReadSnapshotMembersFromTokens(reader, first, model, MODEL_NAME, MEMBERS);
}

void to_json(engine::Json& json, const All& model)
{
    engine::WriteMemberList(json, model, MEMBERS);
    // MEMBERS does not name the version, so it is added here; without it two snapshots differing
    // only in version would be written alike.
    json["version"] = model.version;
}

} // namespace vorlApp::models
