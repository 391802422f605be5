/*
 * Switches the picture of a transport on the map and decides what a tap on it opens. The three
 * setters go through Show, which acts only on a change; OnClick reads the current map afresh and
 * keeps nothing.
 */
#include "map/TransportIcon.h"

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "map/OutpostPage.h"
#include "map/OutpostSectionTransport.h"
#include "map/TransportDetailsPage.h"
#include "models/Map.h"
#include "models/Models.h"

namespace vorlApp::map {

void TransportIcon::Show(const std::shared_ptr<const engine::Sprite>& sprite, const char* look)
{
    engine::SpriteRenderer* renderer = icon.Get();
    // Callers may set the same look repeatedly: an unchanged sprite ends here, which also keeps
    // the log to real changes.
    if (!renderer || renderer->GetSprite() == sprite)
        return;
    renderer->SetSprite(sprite);
    engine::Log::Info("map: the " + type + " transport is " + look);
}

void TransportIcon::SetBlocked()
{
    Show(blocked, "blocked");
}

void TransportIcon::SetReturning()
{
    Show(returning, "returning");
}

void TransportIcon::SetTransporting()
{
    Show(transporting, "transporting");
}

void TransportIcon::OnClick()
{
    auto current = models::Models::map();
    const models::Map::Transport* transport = current ? current->transports.Find(type) : nullptr;
    if (!transport) {
        core::Debug::LogWarning("the map has no transport of " + type);
        return;
    }
    // A blocking sector is recognised by its ID alone, the outpost's ID plus a fixed offset. If
    // the map lists no such sector, the transport is free and the outpost page opens.
    const int sectorID = transport->outpostID + models::Map::TRANSPORT_SECTOR_OFFSET;
    for (const models::Map::TransportSector& sector : current->transportSectors)
        if (sector.sectorID == sectorID) {
            TransportDetailsPage::Open(sector);
            return;
        }
    OutpostPage::Open<OutpostSectionTransport>("outpost." + type);
}

} // namespace vorlApp::map
