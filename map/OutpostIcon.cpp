/*
 * Shows or hides the icon for a sector and keeps its label counting down to the sector's end by
 * the server clock. Init drops the earlier timer, writes the time at once so the label is right
 * before the first tick, then registers the new timer.
 */
#include "map/OutpostIcon.h"

#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace vorlApp::map {

void OutpostIcon::Init(const models::Map::OutpostSector* sector)
{
    if (!sector) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    _timer.Reset();
    const engine::DateTime end = sector->dtEnd;
    ShowTimeLeft(engine::ToSeconds(end - App::ServerNow()));
    _timer = core::TimerController::RegisterTimer(end, [this](double remaining) { ShowTimeLeft(remaining); }, 1);
}

void OutpostIcon::ResetTimer()
{
    _timer.Reset();
}

void OutpostIcon::ShowTimeLeft(double seconds)
{
    engine::Text* text = countdown.Get();
    if (!text)
        return;
    const std::string value = core::Utilities::FormatTime(seconds);
    if (text->GetText() != value)
        text->SetText(value);
}

} // namespace vorlApp::map
