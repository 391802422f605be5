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

std::vector<FullscreenBuilder>& Fullscreens()
{
    static std::vector<FullscreenBuilder> builders;
    return builders;
}

template<class B>
void AddOnce(std::vector<B>& builders, B builder)
{
    if (std::none_of(builders.begin(), builders.end(), [&builder](const B& b) { return b.tag == builder.tag; }))
        builders.push_back(std::move(builder));
}

} // namespace

const std::vector<PageBuilder>& PageBuilders()
{
    return Builders();
}

const std::vector<FullscreenBuilder>& FullscreenBuilders()
{
    return Fullscreens();
}

void RegisterPageBuilder(PageBuilder builder)
{
    AddOnce(Builders(), std::move(builder));
}

void RegisterFullscreenBuilder(FullscreenBuilder builder)
{
    AddOnce(Fullscreens(), std::move(builder));
}

} // namespace scene::ui
