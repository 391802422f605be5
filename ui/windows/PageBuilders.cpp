/*
 * Holds the two builder registries, each created on the first call, so a caller need not care
 * about initialization order.
 */
#include "ui/windows/PageBuilders.h"

#include "ui/windows/MenuPage.h"
#include "ui/windows/MenuPageBuilder.h"

namespace scene::ui {

engine::Registry<PageBuilder>& PageRegistry()
{
    static engine::Registry<PageBuilder> registry{"pages", "ui",
        {{MenuPage::TAG, [](engine::GameObject& content) -> Page& { return BuildMenuPage(content); }}}};
    return registry;
}

engine::Registry<FullscreenBuilder>& FullscreenRegistry()
{
    // Starts empty, unlike the page registry.
    static engine::Registry<FullscreenBuilder> registry{"fullscreen windows"};
    return registry;
}

} // namespace scene::ui
