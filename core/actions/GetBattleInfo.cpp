/*
 * Decodes a battle record from the top down: the result reads its own members and the two
 * profiles, then the battle, which leads to the teams and to the turns with their rows. Values
 * that do not read are counted along the way, and the total ends in one warning.
 */
#include "core/actions/GetBattleInfo.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {
namespace {

// Replaces rows with the readable ones under key. When Member finds nothing, rows stays empty and
// no issue is added here; a member that is no array adds one.
void ReadRows(const engine::Json& json, std::string_view key, std::vector<GetBattleInfoTurnStruct::Row>& rows)
{
    rows.clear();
    const engine::Json* member = engine::json_detail::Member(json, key);
    if (!member)
        return;
    if (!member->is_array()) {
        engine::JsonIssues::Add();
        return;
    }
    for (const engine::Json& element : *member) {
        GetBattleInfoTurnStruct::Row row{};
        bool read = element.is_array() && element.size() == row.size();
        // Stops at the first cell that fails. [4, 1] is refused for its size of 2; in [4, "x", 2]
        // the loop ends after index 1, and the 4 already read is dropped with the row.
        for (std::size_t i = 0; read && i < row.size(); ++i)
            read = engine::ReadValue(element[i], row[i]);
        if (read)
            rows.push_back(row);
        else
            engine::JsonIssues::Add();
    }
}

} // namespace

void from_json(const engine::Json& json, GetBattleInfoBattleTeam& team)
{
    engine::ReadMember(json, "startUnits", team.startUnits);
    engine::ReadMember(json, "endUnits", team.endUnits);
    engine::ReadMember(json, "boosters", team.boosters);
    engine::ReadMember(json, "positions", team.positions);
    engine::ReadMember(json, "skin", team.skin);
}

void from_json(const engine::Json& json, GetBattleInfoTurnStruct& turn)
{
    ReadRows(json, "a", turn.a);
    ReadRows(json, "d", turn.d);
}

void from_json(const engine::Json& json, GetBattleInfoBattle& battle)
{
    engine::ReadMember(json, "attacker", battle.attacker);
    engine::ReadMember(json, "defender", battle.defender);
    engine::ReadMember(json, "medEvac", battle.medEvac);
    engine::ReadMember(json, "loot", battle.loot);
    engine::ReadMember(json, "rankPoints", battle.rankPoints);
    engine::ReadMember(json, "turns", battle.turns);
}

void from_json(const engine::Json& json, GetBattleInfoResult& result)
{
    // Opened before the first read, so that issues from nested records, such as a bad row in a
    // turn, are part of the total.
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "battleID", result.battleID);
    engine::ReadMember(json, "sectorID", result.sectorID);
    engine::ReadMember(json, "winner", result.winner);
    engine::ReadMember(json, "revengeID", result.revengeID);
    // An error thrown here is not caught, so the battle below is then not read and no warning is
    // logged.
    result.attacker = ReadResultProfile(json, "attacker");
    result.defender = ReadResultProfile(json, "defender");
    engine::ReadMember(json, "battle", result.battle);
    engine::ReadMember(json, "dtStart", result.dtStart);
    engine::ReadMember(json, "dtEnd", result.dtEnd);
    // The id was read earlier so that the warning can name the record; it shows the default 0 if
    // the id itself did not read.
    if (issues.Count() > 0)
        Debug::LogWarning(fmt::format("battle {}: {} values of the record did not read and were left out",
            result.battleID, issues.Count()));
}

GetBattleInfo::GetBattleInfo(std::int32_t battleID)
    : AbstractUpdate<GetBattleInfoResult>("getBattleInfo", HttpMethod::Get)
{
    AddField("battleID", battleID);
}

} // namespace vorlApp::core::actions
