#include "ui/windows/PageBuilders.h"

#include <algorithm>

#include "ui/windows/MenuPage.h"
#include "ui/windows/MenuPageBuilder.h"

namespace scene::ui {
namespace {

std::vector<PageBuilder>& Pages()
{
    static std::vector<PageBuilder> builders{
        {MenuPage::TAG, [](engine::GameObject& content) -> Page& { return BuildMenuPage(content); }},
    };
    return builders;
}

std::vector<FullscreenBuilder>& Fullscreens()
{
    static std::vector<FullscreenBuilder> builders;
    return builders;
}

template<class B>
void AddOrReplace(std::vector<B>& builders, B builder)
{
    auto same = std::find_if(builders.begin(), builders.end(), [&](const B& b) { return b.tag == builder.tag; });
    if (same != builders.end())
        *same = std::move(builder);
    else
        builders.push_back(std::move(builder));
}

} // namespace

const std::vector<PageBuilder>& PageBuilders()
{
    return Pages();
}

const std::vector<FullscreenBuilder>& FullscreenBuilders()
{
    return Fullscreens();
}

void AddPageBuilder(PageBuilder builder)
{
    AddOrReplace(Pages(), std::move(builder));
}

void AddFullscreenBuilder(FullscreenBuilder builder)
{
    AddOrReplace(Fullscreens(), std::move(builder));
}

} // namespace scene::ui
