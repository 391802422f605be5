#include "ui/windows/PageBuilders.h"

#include <algorithm>

#include "ui/windows/MenuPage.h"
#include "ui/windows/MenuPageBuilder.h"

namespace scene::ui {
namespace {

std::vector<PageBuilder>& Builders()
{
    static std::vector<PageBuilder> builders{
        {MenuPage::TAG, [](engine::GameObject& content) -> Page& { return BuildMenuPage(content); }},
    };
    return builders;
}

} // namespace

const std::vector<PageBuilder>& PageBuilders()
{
    return Builders();
}

void RegisterPageBuilder(PageBuilder builder)
{
    auto& builders = Builders();
    if (std::none_of(builders.begin(), builders.end(), [&builder](const PageBuilder& b) { return b.tag == builder.tag; }))
        builders.push_back(std::move(builder));
}

} // namespace scene::ui
