#include "models/Revenge.h"

#include "engine/codec/JsonReader.h"

namespace Assets::scripts::models {

const vorlApp::models::Map::ActiveBattle* Revenge::GetActiveBattle() const
{
    auto map = vorlApp::models::Models::map();
    if (!map)
        return nullptr;
    auto found = map->activeBattles.find(REVENGE_SECTOR_ID);
    return found == map->activeBattles.end() ? nullptr : &found->second;
}

void from_json(const engine::Json& json, Revenge& revenge)
{
    engine::ReadMember(json, "battleID", revenge.battleID);
    engine::ReadMember(json, "opponent", revenge.opponent);
    engine::ReadMember(json, "units", revenge.units);
    engine::ReadMember(json, "positions", revenge.positions);
    engine::ReadMember(json, "wares", revenge.wares);
    engine::ReadMember(json, "skin", revenge.skin);
}

} // namespace Assets::scripts::models
