/*
 * Adds the town's builders to the UI's registries for pages, fullscreen windows, HUD parts and
 * construction pages. Entries go in under the shared name "town", and apart from the construction
 * pages they also carry a tag of their own. The registries receive callables, so the town's
 * objects are created through them and not by Register.
 */
#include "town/TownRegistration.h"

#include "town/BuildingMenu.h"
#include "town/BuildingUpgradePage.h"
#include "town/BuildingUpgradePageBuilder.h"
#include "town/ConstructionPagesBuilder.h"
#include "town/MoneyPage.h"
#include "town/MoneyPageBuilder.h"
#include "town/units/NextListPage.h"
#include "town/units/NextListPageBuilder.h"
#include "town/units/RecruitUnitsPage.h"
#include "town/units/RecruitUnitsPageBuilder.h"
#include "town/units/Training.h"
#include "town/units/TrainingBuilder.h"
#include "town/units/VisitorsPage.h"
#include "town/units/VisitorsPageBuilder.h"
#include "ui/Build.h"
#include "ui/hud/HudParts.h"
#include "ui/windows/PageBuilders.h"

namespace vorlApp::town {

void Register()
{
    using scene::ui::Page;
    constexpr const char* TOWN = "town";
    // Must stay a reference: plain auto would ask for a copy, and pages added to a copy would
    // never reach the UI's registry.
    auto& pages = scene::ui::PageRegistry();
    pages.Add(TOWN, BuildingUpgradePage::TAG, [](engine::GameObject& content) -> Page& { return BuildBuildingUpgradePage(content); });
    pages.Add(TOWN, MoneyPage::TAG, [](engine::GameObject& content) -> Page& { return BuildMoneyPage(content); });
    // Capturing tag by value keeps the right pointer for each of the two entries after the loop
    // has ended.
    for (const char* tag : {RecruitUnitsPage::BATTLE_TAG, RecruitUnitsPage::DEFENSE_TAG})
        pages.Add(TOWN, tag, [tag](engine::GameObject& content) -> Page& { return BuildRecruitUnitsPage(content, tag); });
    pages.Add(TOWN, NextListPage::TAG, [](engine::GameObject& content) -> Page& { return BuildNextListPage(content); });
    pages.Add(TOWN, VisitorsPage::TAG, [](engine::GameObject& content) -> Page& { return BuildVisitorsPage(content); });
    scene::ui::FullscreenRegistry().Add(TOWN, Training::TAG,
        [](engine::GameObject& layer) -> scene::ui::FullscreenWindow& { return BuildTraining(layer); });
    // The HUD controller parameter stays unnamed because the menu needs nothing but the place it
    // is built in.
    scene::ui::HudPartRegistry().Add(TOWN, "BuildingMenu",
        [](engine::GameObject& place, scene::ui::HeadUpDisplayController&) { BuildingMenu::Build(place); });
    scene::ui::Build::PagesRegistry().Install(TOWN, &BuildConstructionPages);
}

} // namespace vorlApp::town
