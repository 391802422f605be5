/*
 * Converts a skin item to and from JSON. Both readers and the writer go through one member list,
 * so a member added there is read and written alike.
 */
#include "models/constants/SkinItem.h"

#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

// The pictures image and icon are not listed, so they are neither read nor written here.
constexpr auto MEMBERS = [](auto& record, auto&& member) {
    member("type", record.type);
    member("coin", record.coin);
    member("effects", record.effects);
    member("sort", record.sort);
};

} // namespace

void from_json(const engine::Json& json, SkinItem& record)
{
    ReadMembers(json, record, "skin item", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, SkinItem& record)
{
    return ReadMembersFromTokens(reader, first, record, "skin item", MEMBERS);
}

void to_json(engine::Json& json, const SkinItem& record)
{
    WriteMembers(json, record, MEMBERS);
}

} // namespace vorlApp::models::constants
