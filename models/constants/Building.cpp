/*
 * Converts a building's rules to and from JSON through one shared member list.
 */
#include "models/constants/Building.h"

#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

// The four pictures stay out of the list because they are attached later from the sprite registry;
// a member added here is both read and written.
constexpr auto MEMBERS = [](auto& building, auto&& member) {
    member("type", building.type);
    member("maxLevel", building.maxLevel);
    member("clazz", building.clazz);
    member("resource", building.resource);
};

} // namespace

void from_json(const engine::Json& json, Building& building)
{
    ReadMembers(json, building, "building", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Building& building)
{
    return ReadMembersFromTokens(reader, first, building, "building", MEMBERS);
}

void to_json(engine::Json& json, const Building& building)
{
    WriteMembers(json, building, MEMBERS);
}

} // namespace vorlApp::models::constants
