/*
 * Converts a premium item to and from JSON, leaving out its picture.
 */
#include "models/constants/PremiumItem.h"

#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

constexpr auto MEMBERS = [](auto& record, auto&& member) {
    member("type", record.type);
    member("coin", record.coin);
    member("effects", record.effects);
    member("sort", record.sort);
};

} // namespace

void from_json(const engine::Json& json, PremiumItem& record)
{
    ReadMembers(json, record, "premium item", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, PremiumItem& record)
{
    return ReadMembersFromTokens(reader, first, record, "premium item", MEMBERS);
}

// Whatever the target held is replaced by a new object, so extra keys have to be added after this
// call, not before it.
void to_json(engine::Json& json, const PremiumItem& record)
{
    WriteMembers(json, record, MEMBERS);
}

} // namespace vorlApp::models::constants
