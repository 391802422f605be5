/*
 * Gives the UI layer the functions that build the town's pages, keyed by page tag, so that the UI
 * can create them without knowing the town's classes. The lambdas forward the object they are
 * handed to a Build function and return the result. Register itself builds no page.
 */
#include "town/TownPages.h"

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
#include "ui/hud/ABuildingMenu.h"
#include "ui/windows/PageBuilders.h"

namespace vorlApp::town {

void TownPages::Register()
{
    using scene::ui::Page;
    using scene::ui::RegisterPageBuilder;
    // The spelled-out return type is needed: a deduced one would drop the reference and return the
    // page by value.
    RegisterPageBuilder({BuildingUpgradePage::TAG,
        [](engine::GameObject& content) -> Page& { return BuildBuildingUpgradePage(content); }});
    RegisterPageBuilder({MoneyPage::TAG, [](engine::GameObject& content) -> Page& { return BuildMoneyPage(content); }});
    // One page class serves both tags. The lambda captures tag by value because the loop variable
    // is gone by the time a later call runs it.
    for (const char* tag : {RecruitUnitsPage::BATTLE_TAG, RecruitUnitsPage::DEFENSE_TAG})
        RegisterPageBuilder({tag, [tag](engine::GameObject& content) -> Page& { return BuildRecruitUnitsPage(content, tag); }});
    RegisterPageBuilder({NextListPage::TAG, [](engine::GameObject& content) -> Page& { return BuildNextListPage(content); }});
    RegisterPageBuilder({VisitorsPage::TAG, [](engine::GameObject& content) -> Page& { return BuildVisitorsPage(content); }});
    scene::ui::RegisterFullscreenBuilder({Training::TAG,
        [](engine::GameObject& layer) -> scene::ui::FullscreenWindow& { return BuildTraining(layer); }});
    scene::ui::ABuildingMenu::SetBuilder(&BuildingMenu::Build);
    scene::ui::Build::SetPagesBuilder(&BuildConstructionPages);
}

} // namespace vorlApp::town
