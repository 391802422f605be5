/*
 * Reads the list of the group's wars, the short form without members. Both sides' points and the
 * end time are stored as sent; whether a war runs or was won is worked out from them on demand.
 */
#include "core/actions/GetGroupWars.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/JsonReader.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GroupWarEntry& entry)
{
    engine::ReadMember(json, "warID", entry.warID);
    engine::ReadMember(json, "opponent", entry.opponent);
    engine::ReadMember(json, "dtStart", entry.dtStart);
    engine::ReadMember(json, "dtEnd", entry.dtEnd);
    engine::ReadMember(json, "points", entry.points);
    engine::ReadMember(json, "opponentPoints", entry.opponentPoints);
}

void from_json(const engine::Json& json, GetGroupWarsResult& result)
{
    // Must exist before the first read, since it is handed to the log after the last.
    engine::JsonIssues issues;
    from_json(json, static_cast<DefaultResult&>(result));
    engine::ReadMember(json, "groupWars", result.groupWars);
    LogLeftOutValues("getGroupWars", issues);
}

} // namespace vorlApp::core::actions
