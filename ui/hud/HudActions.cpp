/*
 * Opens what the HUD's buttons ask for and logs a standard exception with the action's name. The
 * outpost sale page goes through an opener installed at run time.
 */
#include "ui/hud/HudActions.h"

#include <exception>

#include "engine/platform/Log.h"
#include "ui/OverlayController.h"
#include "ui/Window.h"

namespace scene::ui {

void HudActions::Logged(const char* what, const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("hud: ") + what + ": " + e.what());
    }
}

void HudActions::ShowWindow(const std::string& tag)
{
    Logged("show window", [&tag] { Window::Show(tag); });
}

engine::Registry<HudActions::OutpostOpener>& HudActions::OutpostSellOpener()
{
    // Created on the first call, so it exists whichever code asks for it first.
    static engine::Registry<OutpostOpener> registry{"outpost sale opener"};
    return registry;
}

void HudActions::ShowOutpostSell(const std::string& wareType)
{
    // An installed but empty function also takes the fallback, as calling it would throw: "whisky"
    // then opens "outpost.whisky".
    const OutpostOpener* opener = OutpostSellOpener().Installed();
    if (!opener || !*opener) {
        ShowWindow("outpost." + wareType);
        return;
    }
    Logged("show outpost sale", [opener, &wareType] { (*opener)(wareType); });
}

void HudActions::ShowFullscreen(const std::string& tag)
{
    Logged("show fullscreen", [&tag] {
        if (OverlayController* overlay = OverlayController::Current())
            overlay->ShowFullscreen(tag);
        else
            engine::Log::Warning("hud: no overlay for " + tag);
    });
}

} // namespace scene::ui
