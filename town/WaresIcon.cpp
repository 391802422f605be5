/*
 * Handles a tap on a wares icon: it picks collection or unloading by the icon's resource, checks
 * for room in the store, and sends the request. The stock is read before the request and again in
 * its callback, and the difference is the amount shown. The callbacks are static and get their
 * values by copy, so they do not depend on the icon.
 */
#include "town/WaresIcon.h"

#include "core/actions/MapRequests.h"
#include "core/actions/TownRequests.h"
#include "engine/scene/GameObject.h"
#include "models/Constants.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/constants/Lookup.h"
#include "town/StorageMessages.h"
#include "town/WaresFeedback.h"

#include <memory>

namespace vorlApp::town {

using models::Models;
using models::constants::At;
using models::constants::Loaded;

namespace {

std::int32_t TownStock(const std::string& resource)
{
    return Loaded(Models::town(), "town")->wares[resource];
}

// The load of the transport of that ware; 0 when the map lists none (the server removed it).
std::int32_t TransportLoad(const std::string& wareType)
{
    // The first transport with a matching ware decides. A result of 0 can mean an empty transport,
    // a missing one or no map at all.
    auto map = Models::map();
    if (!map)
        return 0;
    for (const auto& [key, transport] : map->transports)
        if (transport.wareType == wareType)
            return transport.amount;
    return 0;
}

} // namespace

std::string WaresIcon::Resource() const
{
    // Decorations are answered first because their type is not looked up among the catalogue's
    // buildings.
    if (buildingType == DECORATION)
        return "money";
    return At(Loaded(Models::con(), "con")->buildings, buildingType, "con.buildings").resource;
}

void WaresIcon::StopRotation()
{
    SetRotating(false);
    if (Resource() == "money")
        ResetRotator();
}

void WaresIcon::OnClick(engine::Vector2 pos)
{
    if (Resource() == "money")
        TransferWares(pos);
    else
        UnloadTransport(pos);
}

void WaresIcon::TransferWares(engine::Vector2 pos)
{
    if (!IsAcceptingTaps())
        return;
    const std::string resource = Resource();
    if (Loaded(Models::town(), "town")->IsStorageFull(resource)) {
        StorageMessages::ShowStorageFull(resource);
        return;
    }
    // Hidden only after the storage check, so a full store leaves the icon in place to be tapped
    // again.
    GetGameObject().SetActive(false);
    // Must be read before the request runs, since its answer changes the stock: with 120 before
    // and 150 after, Collected shows 30.
    const std::int32_t old = TownStock(resource);
    auto request = std::make_shared<core::actions::TransferWares>(buildingType);
    request->SetButton(RequestButton()).Run([resource, old, pos](const core::actions::DefaultResult&) { Collected(resource, old, pos); });
}

void WaresIcon::UnloadTransport(engine::Vector2 pos)
{
    if (!IsAcceptingTaps())
        return;
    const std::string resource = Resource();
    auto town = Loaded(Models::town(), "town");
    // The free room can be negative when the stock exceeds its maximum, for example 100 - 120 =
    // -20, and that counts as full too.
    if (town->maxWares[resource] - town->wares[resource] <= 0) {
        StorageMessages::ShowStorageFull(resource);
        return;
    }
    const std::int32_t old = town->wares[resource];
    // Kept from before the request, because the message after a partial unload names the original
    // load.
    const std::int32_t load = TransportLoad(resource);
    auto request = std::make_shared<core::actions::UnloadTransport>(resource);
    request->SetButton(RequestButton()).Run(
        [resource, old, load, pos](const core::actions::DefaultResult&) { Unloaded(resource, old, load, pos); });
}

void WaresIcon::Collected(const std::string& resource, std::int32_t old, engine::Vector2 pos)
{
    WaresFeedback::Play(resource, TownStock(resource) - old, pos);
}

void WaresIcon::Unloaded(const std::string& wareType, std::int32_t old, std::int32_t load, engine::Vector2 pos)
{
    // With a stock of 40 before and 90 after, 50 were unloaded. If the transport had carried 80,
    // it still lists 30, so the partial message follows with 50 and 80.
    const std::int32_t unloaded = TownStock(wareType) - old;
    WaresFeedback::Play(wareType, unloaded, pos);
    if (TransportLoad(wareType) > 0)
        StorageMessages::ShowPartialUnload(unloaded, load, wareType);
}

} // namespace vorlApp::town
