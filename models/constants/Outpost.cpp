/*
 * Converts an outpost to and from JSON, with the same four members in both directions.
 */
#include "models/constants/Outpost.h"

#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

constexpr auto MEMBERS = [](auto& record, auto&& member) {
    member("outpostID", record.outpostID);
    member("name", record.name);
    member("duration", record.duration);
    member("speed", record.speed);
};

} // namespace

void from_json(const engine::Json& json, Outpost& record)
{
    ReadMembers(json, record, "outpost", MEMBERS);
}

// A key that is not in the list is skipped together with its value, so new server members do not
// make the record fail.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Outpost& record)
{
    return ReadMembersFromTokens(reader, first, record, "outpost", MEMBERS);
}

void to_json(engine::Json& json, const Outpost& record)
{
    WriteMembers(json, record, MEMBERS);
}

} // namespace vorlApp::models::constants
