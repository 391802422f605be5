/*
 * Decodes the list of battle reports: the result reads the common members and then the array,
 * whose elements go through the entry overload.
 */
#include "core/actions/GetBattles.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetBattlesBattleEntry& entry)
{
    engine::ReadMember(json, "battleID", entry.battleID);
    engine::ReadMember(json, "sectorID", entry.sectorID);
    engine::ReadMember(json, "dtEnd", entry.dtEnd);
    engine::ReadMember(json, "role", entry.role);
    engine::ReadMember(json, "result", entry.result);
    // Unlike a plain value that does not read, an unreadable opponent throws, which fails the
    // whole list and not just this entry.
    entry.opponent = ReadResultProfile(json, "opponent");
    engine::ReadMember(json, "revengeID", entry.revengeID);
}

void from_json(const engine::Json& json, GetBattlesResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "battles", result.battles);
}

GetBattles::GetBattles() : AbstractUpdate<GetBattlesResult>("getBattles", HttpMethod::Get) {}

} // namespace vorlApp::core::actions
