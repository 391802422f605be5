#include "town/TownPages.h"

#include "town/units/NextListPage.h"
#include "town/units/NextListPageBuilder.h"
#include "town/units/RecruitUnitsPage.h"
#include "town/units/RecruitUnitsPageBuilder.h"
#include "ui/windows/PageBuilders.h"

namespace vorlApp::town {

void RegisterTownPages()
{
    using scene::ui::AddPageBuilder;
    for (const char* tag : {RecruitUnitsPage::BATTLE_TAG, RecruitUnitsPage::DEFENSE_TAG})
        AddPageBuilder({tag, [tag](engine::GameObject& content) -> scene::ui::Page& { return BuildRecruitUnitsPage(content, tag); }});
    AddPageBuilder({NextListPage::TAG, [](engine::GameObject& content) -> scene::ui::Page& { return BuildNextListPage(content); }});
}

} // namespace vorlApp::town
