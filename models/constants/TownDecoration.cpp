/*
 * Converts a town decoration to and from JSON and looks up its display name. Both readers and the
 * writer share one member list, which keeps their names and fields in step.
 */
#include "models/constants/TownDecoration.h"

#include <fmt/format.h>

#include "models/Localization.h"
#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

constexpr auto MEMBERS = [](auto& decoration, auto&& member) {
    member("id", decoration.id);
    member("position", decoration.position);
    member("currency", decoration.currency);
    member("price", decoration.price);
    member("wares", decoration.wares);
};

} // namespace

std::string TownDecoration::GetName() const
{
    // The key is built from the id alone: id 7 asks for "townDecoration_7_name". A changed id
    // therefore changes the name shown.
    return Localization::Get(fmt::format("townDecoration_{}_name", id));
}

void from_json(const engine::Json& json, TownDecoration& decoration)
{
    ReadMembers(json, decoration, "town decoration", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, TownDecoration& decoration)
{
    return ReadMembersFromTokens(reader, first, decoration, "town decoration", MEMBERS);
}

void to_json(engine::Json& json, const TownDecoration& decoration)
{
    WriteMembers(json, decoration, MEMBERS);
}

} // namespace vorlApp::models::constants
