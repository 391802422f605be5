#include "models/Duel.h"

#include "engine/codec/JsonReader.h"

namespace vorlApp::models {

const Map::ActiveBattle* Duel::GetActiveBattle() const
{
    auto map = Models::map();
    if (!map)
        return nullptr;
    auto found = map->activeBattles.find(DUEL_SECTOR_ID);
    return found == map->activeBattles.end() ? nullptr : &found->second;
}

void from_json(const engine::Json& json, Duel& duel)
{
    engine::ReadMember(json, "opponent", duel.opponent);
    engine::ReadMember(json, "units", duel.units);
    engine::ReadMember(json, "positions", duel.positions);
    engine::ReadMember(json, "wares", duel.wares);
    engine::ReadMember(json, "skin", duel.skin);
}

} // namespace vorlApp::models
