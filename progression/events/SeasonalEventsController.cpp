/*
 * Passes the user model's two event records on to the handlers that show them. OnUserChanged
 * stores the records at each change, also while the intro holds them back. PrepareForIntro(false)
 * therefore forwards the newest records, not those from before the intro.
 */
#include "progression/events/SeasonalEventsController.h"

#include "models/Models.h"
#include "progression/events/HalloweenHandler.h"
#include "progression/events/XmasHandler.h"

namespace vorlApp::progression {

void SeasonalEventsController::Start()
{
    // The callback holds only a weak reference, so a change that comes after the controller is
    // gone does nothing.
    engine::WeakRef<SeasonalEventsController> self(this);
    _userChanged = models::User::Changed.Add([self] {
        if (SeasonalEventsController* controller = self.Get())
            controller->OnUserChanged();
    });
}

void SeasonalEventsController::OnUserChanged()
{
    auto user = models::Models::user();
    if (!user)
        return;
    _xmas = user->xmasEvent;
    _hw = user->halloweenEvent;
    if (!_introRunning)
        Forward();
}

void SeasonalEventsController::Forward()
{
    if (XmasHandler* handler = xmas.Get())
        handler->SetData(_xmas);
    if (HalloweenHandler* handler = halloween.Get())
        handler->SetData(_hw);
}

void SeasonalEventsController::PrepareForIntro(bool introRunning)
{
    _introRunning = introRunning;
    if (introRunning) {
        if (XmasHandler* handler = xmas.Get())
            handler->SetData(std::nullopt);
        if (HalloweenHandler* handler = halloween.Get())
            handler->SetData(std::nullopt);
        return;
    }
    Forward();
}

} // namespace vorlApp::progression
