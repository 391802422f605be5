/*
 * Supplies the transport-specific parts of an opponent page: its title, its battle location and
 * the lookup of its sector in a map. The page keeps its own copy of the sector, set on opening and
 * renewed by each successful Find.
 */
#include "map/TransportDetailsPage.h"

#include "models/Localization.h"
#include "ui/Controllers.h"
#include "ui/Window.h"

namespace vorlApp::map {

void TransportDetailsPage::Open(const models::Map::TransportSector& sector)
{
    // Captures the sector by value, so the callback does not depend on the caller's object.
    scene::ui::Window::Show<TransportDetailsPage>(TAG, [sector](TransportDetailsPage* page) {
        if (page)
            page->SetData(sector);
    });
}

std::string TransportDetailsPage::GetTitle() const
{
    return models::Localization::Get("transportSector.title");
}

const models::Map::ASector* TransportDetailsPage::Find(const models::Map& map)
{
    for (const models::Map::TransportSector& sector : map.transportSectors)
        if (sector.sectorID == _sector.sectorID) {
            // The returned pointer leads to the page's copy, not into the map; when nothing
            // matches, the old copy stays.
            _sector = sector;
            return &_sector;
        }
    return nullptr;
}

scene::AView& TransportDetailsPage::Location() const
{
    return scene::Controllers::transport();
}

} // namespace vorlApp::map
