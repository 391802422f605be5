/*
 * Counts down a robbery on the window page and keeps the page's own copy of the sector. Open hands
 * the sector to SetData, OnShown draws the time left by the server clock and registers a timer for
 * the end, and Find renews the copy from the map.
 */
#include "map/OutpostDetailsPage.h"

#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/Controllers.h"
#include "ui/Window.h"

namespace vorlApp::map {

void OutpostDetailsPage::Open(const models::Map::OutpostSector& sector)
{
    scene::ui::Window::Show<OutpostDetailsPage>(TAG, [sector](OutpostDetailsPage* page) {
        if (page)
            page->SetData(sector);
    });
}

std::string OutpostDetailsPage::GetTitle() const
{
    return models::Localization::Get("outpostSector.title");
}

// The timer's callbacks use this page and can hide the window, so the timer must end with the
// page.
void OutpostDetailsPage::OnDisable()
{
    ANpcSectorPage::OnDisable();
    _timer.Reset();
}

const models::Map::ASector* OutpostDetailsPage::Find(const models::Map& map)
{
    for (const models::Map::OutpostSector& sector : map.outpostSectors)
        if (sector.sectorID == _sector.sectorID) {
            // The copy stays valid after the map drops the sector, so Remembered still has one to
            // give.
            _sector = sector;
            return &_sector;
        }
    return nullptr;
}

scene::AView& OutpostDetailsPage::Location() const
{
    return scene::Controllers::outpost();
}

void OutpostDetailsPage::OnShown()
{
    _timer.Reset();
    const engine::DateTime end = _sector.dtEnd;
    ShowTimeLeft(engine::ToSeconds(end - App::ServerNow()));
    _timer = core::TimerController::RegisterTimer(end, [this](double remaining) { ShowTimeLeft(remaining); }, 1,
        [] { scene::ui::Window::Hide(true); });
}

void OutpostDetailsPage::ShowTimeLeft(double seconds)
{
    if (engine::Text* text = countdown.Get()) {
        const std::string value = core::Utilities::FormatTime(seconds);
        if (text->GetText() != value)
            text->SetText(value);
    }
}

} // namespace vorlApp::map
