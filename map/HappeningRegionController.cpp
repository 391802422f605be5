/*
 * Keeps the region's look in step with the current happening. Each model change while the
 * component is enabled runs Refresh, which drops the old timer, registers a new one if time is
 * running, and picks one of four display modes for SetDisplayMode to apply. A tap does not use the
 * mode shown: HandleClick reads the happening's state from the model again.
 */
#include "map/HappeningRegionController.h"

#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/MapColors.h"
#include "map/Region.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/Dialog.h"
#include "ui/Window.h"

namespace vorlApp::map {

using models::Localization;
using models::Models;

// The second value is an index into `icons`, so the builder must fill that list in the order
// warm-up, active, cooldown.
const HappeningRegionController::DisplayMode HappeningRegionController::DisplayMode::DEFAULT{MapColors::happeningDefault, -1, false};
const HappeningRegionController::DisplayMode HappeningRegionController::DisplayMode::WARMUP{MapColors::happeningWarmup, 0, true};
const HappeningRegionController::DisplayMode HappeningRegionController::DisplayMode::ACTIVE{MapColors::happeningActive, 1, true};
const HappeningRegionController::DisplayMode HappeningRegionController::DisplayMode::COOLDOWN{MapColors::happeningCooldown, 2, false};

void HappeningRegionController::OnEnable()
{
    _all = models::All::Changed.Add([this] {
        auto all = Models::all();
        Refresh(all ? all->happening : std::nullopt);
    });
}

void HappeningRegionController::OnDisable()
{
    _all.Reset();
    // The timer's callback captures this, so it is released together with the subscription.
    _timer.Reset();
}

void HappeningRegionController::Refresh(const std::optional<models::All::Happening>& happening)
{
    // Dropped on every path, so the countdown of an earlier happening cannot write into the new
    // look.
    _timer.Reset();
    if (!happening) {
        SetDisplayMode(DisplayMode::DEFAULT);
        return;
    }
    if (happening->IsWarmup() || happening->IsActive()) {
        const engine::DateTime end = happening->dtEnd;
        // Written before SetDisplayMode shows the countdown, so it does not appear with an old
        // time.
        ShowTimeLeft(engine::ToSeconds(end - App::ServerNow()));
        _timer = core::TimerController::RegisterTimer(end, [this](double remaining) { ShowTimeLeft(remaining); }, 1);
        SetDisplayMode(happening->IsWarmup() ? DisplayMode::WARMUP : DisplayMode::ACTIVE);
    } else if (happening->IsCooldown()) {
        SetDisplayMode(DisplayMode::COOLDOWN);
    } else {
        SetDisplayMode(DisplayMode::DEFAULT);
    }
}

void HappeningRegionController::ShowTimeLeft(double seconds)
{
    if (engine::Text* text = countdown.Get()) {
        const std::string value = core::Utilities::FormatTime(seconds);
        // Ticks that format to the same text leave the label untouched.
        if (text->GetText() != value)
            text->SetText(value);
    }
}

void HappeningRegionController::SetDisplayMode(const DisplayMode& mode)
{
    // Only the address is kept, so the mode passed in must outlive its use here, as the static
    // modes do.
    _mode = &mode;
    if (Region* mesh = region.Get())
        mesh->SetColor(mode.color);
    if (engine::Image* picture = icon.Get()) {
        // Both -1 and an index past the list hide the picture: with two icons, COOLDOWN's index 2
        // shows none.
        const bool shown = mode.iconIdx >= 0 && static_cast<std::size_t>(mode.iconIdx) < icons.size();
        if (shown)
            picture->SetSprite(icons[static_cast<std::size_t>(mode.iconIdx)]);
        picture->GetGameObject().SetActive(shown);
    }
    if (engine::Text* text = countdown.Get())
        text->GetGameObject().SetActive(mode.hasCountdown);
}

void HappeningRegionController::HandleClick()
{
    // Reported before the state is looked at, so a tap without a happening reports it too.
    if (auto user = Models::user())
        user->HandleClientQuestProgress(models::User::UserQuest::ClientObjective::HAPPENING);
    auto all = Models::all();
    if (!all || !all->happening) {
        scene::ui::Dialog::Show(Localization::Get("happening.inactive.title"), Localization::Get("happening.inactive.text"));
        return;
    }
    const models::All::Happening& happening = *all->happening;
    // A happening in none of the three states opens nothing.
    if (happening.IsWarmup())
        scene::ui::Window::Show("happeningWarmup");
    else if (happening.IsActive() || happening.IsCooldown())
        scene::ui::Window::Show("happeningRanking");
}

} // namespace vorlApp::map
