/*
 * Shows the announced happening with a countdown and the coins of the three places. OnEnable
 * copies the happening, draws the text, starts the timer and writes the amounts; the timer redraws
 * through Draw and hides the window at its end.
 */
#include "social/happening/HappeningWarmupPage.h"

#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "social/happening/HappeningTexts.h"
#include "ui/Window.h"

namespace vorlApp::social {

std::string HappeningWarmupPage::GetTitle() const
{
    return _happening ? HappeningTexts::Title(*_happening) : std::string();
}

void HappeningWarmupPage::OnEnable()
{
    auto all = models::Models::all();
    _happening = all ? all->happening : std::nullopt;
    if (!_happening) {
        engine::Log::Warning("happening: no happening is announced; the warm-up page closes");
        // Returns before the timer is registered, as the code below dereferences the happening.
        scene::ui::Window::Hide(false);
        return;
    }
    Draw(HappeningTexts::SecondsLeft(*_happening));
    // Counts to the happening's dtEnd, which this page presents as the time until the start.
    _timer = core::TimerController::RegisterTimer(
        _happening->dtEnd, [this](double seconds) { Draw(seconds); }, 1,
        [] {
            engine::Log::Info("happening: the warm-up is over; its page closes");
            scene::ui::Window::Hide(false);
        });
    const auto con = models::Models::con();
    const auto& culture = engine::Culture::Current();
    if (con) {
        if (firstAmount)
            firstAmount->SetText(culture.FormatNumber(con->game.happeningCoinsFirst, "N0"));
        if (secondAmount)
            secondAmount->SetText(culture.FormatNumber(con->game.happeningCoinsSecond, "N0"));
        if (thirdAmount)
            thirdAmount->SetText(culture.FormatNumber(con->game.happeningCoinsThird, "N0"));
    }
}

void HappeningWarmupPage::OnDisable()
{
    // The timer's callback captures this page, so it is dropped when the page is disabled.
    _timer.Reset();
}

void HappeningWarmupPage::Draw(double secondsLeft)
{
    // Does nothing without a wired text or a happening.
    if (description && _happening)
        description->SetText(HappeningTexts::Description(*_happening, "happening.start", "start", secondsLeft));
}

} // namespace vorlApp::social
