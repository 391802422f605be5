/*
 * Converts a timed item to and from JSON, with its picture left out of both directions.
 */
#include "models/constants/DurationItem.h"

#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

constexpr auto MEMBERS = [](auto& record, auto&& member) {
    member("type", record.type);
    member("duration", record.duration);
    member("coin", record.coin);
    member("sort", record.sort);
};

} // namespace

void from_json(const engine::Json& json, DurationItem& record)
{
    ReadMembers(json, record, "duration item", MEMBERS);
}

// Returns false for a value that is no object, after skipping it, so the reader can go on with
// what follows.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, DurationItem& record)
{
    return ReadMembersFromTokens(reader, first, record, "duration item", MEMBERS);
}

void to_json(engine::Json& json, const DurationItem& record)
{
    WriteMembers(json, record, MEMBERS);
}

} // namespace vorlApp::models::constants
