/*
 * Offers the map's pages, its liberation window and the outpost sell page to registries that
 * belong to the ui layer, all under the owner name "map". Register hands over lambdas; building a
 * page or window is the work of the lambda, which fills the object it is given and returns the
 * page or window on it.
 */
#include "map/MapRegistration.h"

#include <exception>

#include "base/Debug.h"
#include "core/serverEvent/ClearMapEvent.h"
#include "map/OutpostDetailsPage.h"
#include "map/OutpostPage.h"
#include "map/OutpostPagesBuilder.h"
#include "map/OutpostSectionSell.h"
#include "map/SectorDetailsPage.h"
#include "map/SectorLiberation.h"
#include "map/SectorLiberationBuilder.h"
#include "map/SectorPagesBuilder.h"
#include "map/TransportDetailsPage.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/hud/HudActions.h"
#include "ui/windows/PageBuilders.h"
#include "ui/windows/PageCollection.h"

namespace vorlApp::map {

void Register()
{
    using scene::ui::Page;
    constexpr const char* MAP = "map";
    auto& pages = scene::ui::PageRegistry();
    pages.Add(MAP, "outpost", [](engine::GameObject& content) -> Page& { return BuildOutpostPages(content); });
    pages.Add(MAP, SectorDetailsPage::TAG, [](engine::GameObject& content) -> Page& { return SectorPagesBuilder::SectorDetails(content); });
    pages.Add(MAP, TransportDetailsPage::TAG,
        [](engine::GameObject& content) -> Page& { return SectorPagesBuilder::TransportDetails(content); });
    pages.Add(MAP, OutpostDetailsPage::TAG, [](engine::GameObject& content) -> Page& { return SectorPagesBuilder::OutpostDetails(content); });
    scene::ui::FullscreenRegistry().Add(MAP, SectorLiberation::TAG,
        [](engine::GameObject& layer) -> scene::ui::FullscreenWindow& { return BuildSectorLiberation(layer); });
    scene::ui::FeedbackController::OpenerRegistry().Add(MAP, SectorLiberation::TAG,
        [](scene::ui::OverlayController& overlay, const core::serverEvent::IServerEvent& e) {
            // The event comes as its base interface. Casting the pointer gives null for another
            // type instead of throwing, so a mismatch is logged and no window opens.
            const auto* cleared = dynamic_cast<const core::serverEvent::ClearMapEvent*>(&e);
            if (!cleared) {
                core::Debug::LogError("the liberation window was queued without its \"clearMapEvent\"");
                return;
            }
            // The callback captures a pointer to the event, not a copy, so it has to run while the
            // event is still alive.
            overlay.ShowFullscreen<SectorLiberation>(SectorLiberation::TAG,
                [cleared](SectorLiberation& window) { window.OnClearMapEvent(*cleared); });
        });
    // The ware type completes the page's tag: "beer" opens "outpost.beer".
    scene::ui::HudActions::OutpostSellOpener().Install(MAP, [](const std::string& wareType) {
        OutpostPage::Open<OutpostSectionSell>("outpost." + wareType);
    });
}

} // namespace vorlApp::map
