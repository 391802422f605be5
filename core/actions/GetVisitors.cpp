/*
 * Builds the visitors request from a decoration's id and reads its answer, the shared result
 * fields first and then the records under "visitors".
 */
#include "core/actions/GetVisitors.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/Iso8601.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetVisitorsVisitorEntry& entry)
{
    engine::ReadInto(json, "dt", entry.dt);
    // Nothing is caught here, so a profile that cannot be read ends the entry with an exception.
    entry.visitor = ReadResultProfileAs<models::profiles::IUserProfileable>(json, "visitor");
}

void from_json(const engine::Json& json, GetVisitorsResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecords(json, "visitors", result.visitors);
}

GetVisitors::GetVisitors(std::int32_t decorationID) : AbstractUpdate<GetVisitorsResult>("getVisitors", HttpMethod::Get)
{
    AddField("decorationID", decorationID);
}

} // namespace vorlApp::core::actions
