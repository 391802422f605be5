#include "town/TownUi.h"

#include "engine/platform/Log.h"
#include "ui/OverlayController.h"

namespace vorlApp::town {
namespace {

const char* Name(HudView view)
{
    switch (view) {
    case HudView::MAIN:
        return "MAIN";
    case HudView::EXIT_TOWN:
        return "EXIT_TOWN";
    case HudView::START:
        return "START";
    case HudView::PLAY:
        return "PLAY";
    case HudView::DEFENSE:
        return "DEFENSE";
    }
    return "?";
}

void Announce(const std::string& request)
{
    engine::Log::Info("town: " + request);
    TownUi::Requested.Emit(request);
}

} // namespace

void TownUi::ShowHud(HudView view)
{
    Announce(std::string("HUD ") + Name(view));
}

void TownUi::HideBuildingMenu()
{
    Announce("hide building menu");
}

void TownUi::HideWindow(CloseSound sound)
{
    Announce(sound == CloseSound::IfOpen ? "hide window" : "hide window silently");
}

void TownUi::HideFullscreen()
{
    if (auto* overlay = scene::ui::OverlayController::Current())
        overlay->HideFullscreen();
    Announce("hide fullscreen");
}

void TownUi::ContinueFeedback()
{
    Announce("continue feedback");
}

} // namespace vorlApp::town
