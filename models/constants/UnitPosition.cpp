/*
 * Converts a set-up position to and from JSON, from a parsed value or straight from tokens. The
 * two readers and the writer walk the same member list, so their member names have to be changed
 * only once.
 */
#include "models/constants/UnitPosition.h"

#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

constexpr auto MEMBERS = [](auto& record, auto&& member) {
    member("position", record.position);
    member("effectValue", record.effectValue);
};

} // namespace

void from_json(const engine::Json& json, UnitPosition& record)
{
    ReadMembers(json, record, "unit position", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, UnitPosition& record)
{
    return ReadMembersFromTokens(reader, first, record, "unit position", MEMBERS);
}

void to_json(engine::Json& json, const UnitPosition& record)
{
    WriteMembers(json, record, MEMBERS);
}

} // namespace vorlApp::models::constants
