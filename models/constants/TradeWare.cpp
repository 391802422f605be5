/*
 * Converts the rules of a trade ware to and from JSON, from a parsed value or straight from
 * tokens. One member list serves both directions, so a renamed member changes for reading and
 * writing together.
 */
#include "models/constants/TradeWare.h"

#include "models/constants/RecordJson.h"

namespace vorlApp::models::constants {
namespace {

constexpr auto MEMBERS = [](auto& record, auto&& member) {
    member("risk", record.risk);
    member("revenue", record.revenue);
    member("average", record.average);
};

} // namespace

void from_json(const engine::Json& json, TradeWare& record)
{
    ReadMembers(json, record, "trade ware", MEMBERS);
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, TradeWare& record)
{
    return ReadMembersFromTokens(reader, first, record, "trade ware", MEMBERS);
}

void to_json(engine::Json& json, const TradeWare& record)
{
    WriteMembers(json, record, MEMBERS);
}

} // namespace vorlApp::models::constants
