#include "ui/windows/PageBuilders.h"

#include "ui/windows/MenuPage.h"
#include "ui/windows/MenuPageBuilder.h"

namespace scene::ui {

const std::vector<PageBuilder>& PageBuilders()
{
    static const std::vector<PageBuilder> builders{
        {MenuPage::TAG, [](engine::GameObject& content) -> Page& { return BuildMenuPage(content); }},
    };
    return builders;
}

} // namespace scene::ui
