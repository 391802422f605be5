/*
 * Keeps the Christmas and Halloween records of the user model and feeds them to their handlers
 * through Forward, except during the intro, when they are stored but not shown.
 */
#include "progression/events/SpecialEventsController.h"

#include "models/Models.h"
#include "progression/events/HalloweenHandler.h"
#include "progression/events/XmasHandler.h"

namespace vorlApp::progression {

void SpecialEventsController::Start()
{
    engine::WeakRef<SpecialEventsController> self(this);
    _userChanged = models::User::Changed.Add([self] {
        if (SpecialEventsController* controller = self.Get())
            controller->OnUserChanged();
    });
}

void SpecialEventsController::OnUserChanged()
{
    auto user = models::Models::user();
    // Without a user the last records stay as they are.
    if (!user)
        return;
    _xmas = user->xmasEvent;
    _hw = user->halloweenEvent;
    if (!_introRunning)
        Forward();
}

void SpecialEventsController::Forward()
{
    if (XmasHandler* handler = xmas.Get())
        handler->SetData(_xmas);
    if (HalloweenHandler* handler = halloween.Get())
        handler->SetData(_hw);
}

void SpecialEventsController::PrepareForIntro(bool introRunning)
{
    // The flag is set before the handlers are emptied. From then on a user change only updates the
    // stored records, and the call with false forwards them.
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
