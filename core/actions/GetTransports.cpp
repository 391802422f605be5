/*
 * Builds the request for the transports of one ware type and reads its answer. The base fields
 * come first, then the list under "transports", whose entries hold a result, an amount and a time.
 */
#include "core/actions/GetTransports.h"

#include "core/actions/ResultReading.h"
#include "engine/codec/Iso8601.h"

namespace vorlApp::core::actions {

void from_json(const engine::Json& json, GetTransportsTransportEntry& entry)
{
    engine::ReadInto(json, "result", entry.result);
    engine::ReadInto(json, "amount", entry.amount);
    engine::ReadInto(json, "dt", entry.dt);
}

void from_json(const engine::Json& json, GetTransportsResult& result)
{
    from_json(json, static_cast<DefaultResult&>(result));
    ReadRecords(json, "transports", result.transports);
}

GetTransports::GetTransports(const std::string& wareType)
    : AbstractUpdate<GetTransportsResult>("getTransports", HttpMethod::Get)
{
    AddField("wareType", wareType);
}

} // namespace vorlApp::core::actions
