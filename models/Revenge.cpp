/*
 * Looks up the active revenge battle in the current map model on each call, and fills a revenge
 * record from the members of a JSON answer.
 */
#include "models/Revenge.h"

#include "engine/codec/JsonReader.h"
#include "models/profiles/ProfileTypes.h"

namespace Assets::scripts::models {

const vorlApp::models::Map::ActiveBattle* Revenge::GetActiveBattle() const
{
    auto map = vorlApp::models::Models::map();
    if (!map)
        return nullptr;
    // The result points into the map model, which the local handle no longer holds after return,
    // so don't keep it past the next map snapshot.
    return map->activeBattles.Find(REVENGE_SECTOR_ID);
}

void from_json(const engine::Json& json, Revenge& revenge)
{
    engine::ReadMember(json, "battleID", revenge.battleID);
    revenge.opponent = vorlApp::models::profiles::ReadProfileAs<vorlApp::models::profiles::IUserProfileable>(json, "opponent");
    engine::ReadMember(json, "units", revenge.units);
    engine::ReadMember(json, "positions", revenge.positions);
    engine::ReadMember(json, "wares", revenge.wares);
    engine::ReadMember(json, "skin", revenge.skin);
}

} // namespace Assets::scripts::models
