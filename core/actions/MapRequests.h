#pragma once

#include <cstdint>
#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "models/Map.h"

namespace vorlApp::core::actions {

// The world map's requests for outposts, trade wares, transports and sector opponents. All POST
// and answered without payload: the new state arrives as the answer's models. A trade ware
// travels as its type, a key of the catalogue's trade wares; a transport is named by its ware.

// "assignOutpost": "wareType", "outpostID"; the player starts trading the ware at that outpost.
class AssignOutpost final : public AbstractUpdate<DefaultResult> {
public:
    AssignOutpost(const std::string& wareType, std::int32_t outpostID);
};

// "sellTradeWare": "wareType".
class SellTradeWare final : public AbstractUpdate<DefaultResult> {
public:
    explicit SellTradeWare(const std::string& wareType);
};

// "startTransport": "wareType".
class StartTransport final : public AbstractUpdate<DefaultResult> {
public:
    explicit StartTransport(const std::string& wareType);
};

// "finishTransport": "wareType" of the given transport (never a transport id); completes a running
// transport at once for coins.
class FinishTransport final : public AbstractUpdate<DefaultResult> {
public:
    explicit FinishTransport(const models::Map::Transport& transport);
};

// "unloadTransport": "wareType", an arrived transport.
class UnloadTransport final : public AbstractUpdate<DefaultResult> {
public:
    explicit UnloadTransport(const std::string& wareType);
};

// "markTransportsRead": "wareType"; the transport log of that ware has been seen.
class MarkTransportsRead final : public AbstractUpdate<DefaultResult> {
public:
    explicit MarkTransportsRead(const std::string& wareType);
};

// "changeOpponent": "sectorID"; draws a new opponent for that map sector.
class ChangeOpponent final : public AbstractUpdate<DefaultResult> {
public:
    explicit ChangeOpponent(std::int32_t sectorID);
};

} // namespace vorlApp::core::actions
