/*
 * Fills in the map requests: each constructor hands its action name to the base and adds its
 * arguments as fields. Several differ in the action name alone, so that string decides what the
 * server does with the ware.
 */
#include "core/actions/MapRequests.h"

namespace vorlApp::core::actions {

AssignOutpost::AssignOutpost(const std::string& wareType, std::int32_t outpostID)
    : AbstractUpdate<DefaultResult>("assignOutpost")
{
    AddField("wareType", wareType);
    AddField("outpostID", outpostID);
}

SellTradeWare::SellTradeWare(const std::string& wareType) : AbstractUpdate<DefaultResult>("sellTradeWare")
{
    AddField("wareType", wareType);
}

StartTransport::StartTransport(const std::string& wareType) : AbstractUpdate<DefaultResult>("startTransport")
{
    AddField("wareType", wareType);
}

FinishTransport::FinishTransport(const models::Map::Transport& transport)
    : AbstractUpdate<DefaultResult>("finishTransport")
{
    // Only the ware type is read from the transport, so two transport objects with the same ware
    // type produce the same request.
    AddField("wareType", transport.wareType);
}

UnloadTransport::UnloadTransport(const std::string& wareType) : AbstractUpdate<DefaultResult>("unloadTransport")
{
    AddField("wareType", wareType);
}

MarkTransportsRead::MarkTransportsRead(const std::string& wareType)
    : AbstractUpdate<DefaultResult>("markTransportsRead")
{
    AddField("wareType", wareType);
}

ChangeOpponent::ChangeOpponent(std::int32_t sectorID) : AbstractUpdate<DefaultResult>("changeOpponent")
{
    AddField("sectorID", sectorID);
}

} // namespace vorlApp::core::actions
