/*
 * Binds the ware's four town buildings to their rows and shows the overlay while its outpost is
 * robbed. Enabling looks up the building names for the ware and subscribes to changes of the town;
 * each change runs Refresh, which draws everything again from the current models.
 */
#include "map/OutpostSectionBuildings.h"

#include <exception>

#include "base/Debug.h"
#include "engine/scene/GameObject.h"
#include "map/OutpostBuilding.h"
#include "map/OutpostDetailsPage.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/Town.h"

namespace vorlApp::map {

using models::Models;

// The ware in _type has to be set before the section is enabled, since the names are looked up
// only here.
void OutpostSectionBuildings::OnEnable()
{
    _production = Lookup(WARETYPE_TO_PRODUCTION, _type);
    _depot = Lookup(WARETYPE_TO_DEPOT, _type);
    _transport = Lookup(WARETYPE_TO_TRANSPORT, _type);
    _shop = Lookup(WARETYPE_TO_SHOP, _type);
    _town = models::Town::Changed.Add([this] { Refresh(); });
}

void OutpostSectionBuildings::OnDisable()
{
    // The subscription calls back into this section, so it is held only while the section is
    // enabled.
    _town.Reset();
}

void OutpostSectionBuildings::Refresh()
{
    auto town = Models::town();
    if (!town)
        return;
    // A row of a building the town does not list, or one the catalogue lacks, is logged and the
    // others are drawn.
    auto bind = [&town](OutpostBuilding* row, const std::string& type) {
        if (!row)
            return;
        const models::Town::Building* building = town->buildings.Find(type);
        row->GetGameObject().SetActive(building != nullptr);
        if (!building) {
            core::Debug::LogWarning("the town has no building \"" + type + "\"");
            return;
        }
        try {
            // The row is already visible here, so one whose Init throws stays on screen with
            // whatever it had drawn by then.
            row->Init(*building);
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "outpost building \"" + type + "\"");
        }
    };
    bind(production.Get(), _production);
    bind(storage.Get(), _depot);
    bind(transport.Get(), _transport);
    bind(shop.Get(), _shop);
    auto current = Models::map();
    // Without a map, or for a ware with no transport, this is null and the overlay is hidden.
    const models::Map::Transport* served = current ? current->transports.Find(_type) : nullptr;
    if (engine::GameObject* overlay = robberyOverlay.Get())
        overlay->SetActive(served && served->IsOutpostBeingRobbed());
}

void OutpostSectionBuildings::OnRobberyClick()
{
    auto current = Models::map();
    const models::Map::Transport* served = current ? current->transports.Find(_type) : nullptr;
    if (!served)
        return;
    // Opens the first sector that belongs to the ware's outpost; if the robbery has left the map
    // by the time of the tap, nothing opens.
    for (const models::Map::OutpostSector& sector : current->outpostSectors)
        if (sector.GetOutpostID() == served->outpostID) {
            OutpostDetailsPage::Open(sector);
            return;
        }
}

} // namespace vorlApp::map
