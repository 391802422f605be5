#include "core/actions/GetGroupWars.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/Iso8601.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GroupWarEntry& entry)
{
    engine::ReadInto(json, "warID", entry.warID);
    ReadRecord(json, "opponent", entry.opponent);
    engine::ReadInto(json, "dtStart", entry.dtStart);
    entry.dtEnd = engine::ReadOptional<engine::DateTime>(json, "dtEnd");
    engine::ReadInto(json, "points", entry.points);
    engine::ReadInto(json, "opponentPoints", entry.opponentPoints);
}

void from_json(const engine::Json& json, GetGroupWarsResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecords(json, "groupWars", result.groupWars);
}

} // namespace vorlApp::core::actions
