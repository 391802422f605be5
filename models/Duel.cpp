/*
 * Reads a duel from its JSON answer and looks up the battle of the duel sector in the current map
 * on each call, so the Duel itself stores no battle.
 */
#include "models/Duel.h"

#include "engine/codec/JsonReader.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::models {

const Map::ActiveBattle* Duel::GetActiveBattle() const
{
    // Without a map no battle is reported, so IsBattleActive() is false.
    auto map = Models::map();
    if (!map)
        return nullptr;
    return map->activeBattles.Find(DUEL_SECTOR_ID);
}

void from_json(const engine::Json& json, Duel& duel)
{
    duel.opponent = profiles::ReadProfileAs<profiles::IUserProfileable>(json, "opponent");
    engine::ReadMember(json, "units", duel.units);
    engine::ReadMember(json, "positions", duel.positions);
    engine::ReadMember(json, "wares", duel.wares);
    engine::ReadMember(json, "skin", duel.skin);
}

} // namespace vorlApp::models
