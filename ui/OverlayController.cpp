#include "ui/OverlayController.h"

#include "engine/platform/Log.h"
#include "ui/FeedbackController.h"

namespace scene::ui {
namespace {

OverlayController* current = nullptr;

} // namespace

OverlayController* OverlayController::Current()
{
    return current;
}

void OverlayController::Awake()
{
    current = this;
}

void OverlayController::OnDestroy()
{
    if (current == this)
        current = nullptr;
}

void OverlayController::ShowFullscreen(const std::string& tag)
{
    engine::Log::Info("overlay: shows fullscreen \"" + tag + "\"");
    _fullscreen = tag;
    _history.push_back(tag);
}

void OverlayController::HideFullscreen()
{
    _fullscreen.clear();
}

} // namespace scene::ui
