#include "ui/HeadUpDisplayController.h"

#include "engine/platform/Log.h"

namespace scene::ui {
namespace {

HeadUpDisplayController* current = nullptr;

} // namespace

HeadUpDisplayController* HeadUpDisplayController::Current()
{
    return current;
}

void HeadUpDisplayController::Awake()
{
    current = this;
}

void HeadUpDisplayController::OnDestroy()
{
    if (current == this)
        current = nullptr;
}

void HeadUpDisplayController::ShowReviewPopup()
{
    engine::Log::Info("hud: shows the review popup");
    ++_reviewPopups;
}

} // namespace scene::ui
