#include "town/TownPages.h"

#include "town/BuildingMenu.h"
#include "town/BuildingUpgradePage.h"
#include "town/BuildingUpgradePageBuilder.h"
#include "town/ConstructionPagesBuilder.h"
#include "town/MoneyPage.h"
#include "town/MoneyPageBuilder.h"
#include "ui/Build.h"
#include "ui/hud/ABuildingMenu.h"
#include "ui/windows/PageBuilders.h"

namespace vorlApp::town {

void TownPages::Register()
{
    scene::ui::RegisterPageBuilder({BuildingUpgradePage::TAG,
        [](engine::GameObject& content) -> scene::ui::Page& { return BuildBuildingUpgradePage(content); }});
    scene::ui::RegisterPageBuilder({MoneyPage::TAG, [](engine::GameObject& content) -> scene::ui::Page& { return BuildMoneyPage(content); }});
    scene::ui::ABuildingMenu::SetBuilder(&BuildingMenu::Build);
    scene::ui::Build::SetPagesBuilder(&BuildConstructionPages);
}

} // namespace vorlApp::town
