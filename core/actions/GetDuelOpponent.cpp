/*
 * Gives three requests the same result type, so a single from_json reads the duel from each
 * answer; one is a GET, the other two keep the base class's default method.
 */
#include "core/actions/GetDuelOpponent.h"

#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetDuelOpponentResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "duel", result.duel);
}

GetDuelOpponent::GetDuelOpponent() : AbstractUpdate<GetDuelOpponentResult>("getDuelOpponent", HttpMethod::Get) {}

ChangeDuelOpponent::ChangeDuelOpponent() : AbstractUpdate<GetDuelOpponentResult>("changeDuelOpponent") {}

ChangeDuelOpponentWithToken::ChangeDuelOpponentWithToken()
    : AbstractUpdate<GetDuelOpponentResult>("changeDuelOpponentWithToken")
{
}

} // namespace vorlApp::core::actions
