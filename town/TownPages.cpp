#include "town/TownPages.h"

#include "town/units/NextListPage.h"
#include "town/units/NextListPageBuilder.h"
#include "ui/windows/PageBuilders.h"

namespace vorlApp::town {

void RegisterTownPages()
{
    using scene::ui::AddPageBuilder;
    AddPageBuilder({NextListPage::TAG, [](engine::GameObject& content) -> scene::ui::Page& { return BuildNextListPage(content); }});
}

} // namespace vorlApp::town
