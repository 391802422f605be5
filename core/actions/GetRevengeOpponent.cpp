/*
 * Builds the request for the opponent of a revenge from the battle's id and reads the answer, base
 * fields first, then the revenge.
 */
#include "core/actions/GetRevengeOpponent.h"

#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetRevengeOpponentResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "revenge", result.revenge);
}

GetRevengeOpponent::GetRevengeOpponent(std::int32_t battleID)
    : AbstractUpdate<GetRevengeOpponentResult>("getRevengeOpponent", HttpMethod::Get)
{
    AddField("battleID", battleID);
}

} // namespace vorlApp::core::actions
