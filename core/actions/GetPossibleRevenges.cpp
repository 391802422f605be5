/*
 * Builds the request for the battles open to revenge and reads its answer, the base fields first
 * and then the list of battles.
 */
#include "core/actions/GetPossibleRevenges.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetPossibleRevengesRevengeEntry& entry)
{
    engine::ReadMember(json, "battleID", entry.battleID);
    engine::ReadMember(json, "dtRevengeEnd", entry.dtRevengeEnd);
    engine::ReadMember(json, "role", entry.role);
    engine::ReadMember(json, "result", entry.result);
    engine::ReadMember(json, "isGroupWar", entry.isGroupWar);
    // The opponent is held through a pointer to the IProfile interface, so its concrete class must
    // come from the "$type" tag; the plain member reads around it need no such choice.
    entry.opponent = ReadResultProfile(json, "opponent");
    engine::ReadMember(json, "revengeID", entry.revengeID);
}

void from_json(const engine::Json& json, GetPossibleRevengesResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "battles", result.battles);
}

GetPossibleRevenges::GetPossibleRevenges()
    : AbstractUpdate<GetPossibleRevengesResult>("getPossibleRevenges", HttpMethod::Get)
{
}

} // namespace vorlApp::core::actions
