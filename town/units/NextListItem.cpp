/*
 * Fills one row of the jobs list from a town job, keeps its countdown and coin price current, and
 * sends the request that finishes the job early. SetData stores a copy of the entry and starts the
 * timer; the ticks and a click on the button then read that copy. Disabling the row drops the
 * timer and the picture subscription but keeps the entry, so a row shown again needs SetData
 * before it counts down.
 */
#include "town/units/NextListItem.h"

#include "base/Debug.h"
#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "core/actions/TownRequests.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/OverlayController.h"

namespace vorlApp::town {

using models::Localization;

void NextListItem::SetData(const models::Town::NextEntry& next)
{
    _next = next;
    // The row may still hold the timer of a former job, whose ticks would write the old end time
    // over the new entry.
    ClearTimer();
    const bool building = next.clazz == models::Town::JOB_BUILDING;
    // The callback may run after SetData has returned, so it captures the flag by value and not
    // the caller's entry.
    _iconLoaded = models::PictureRegistry::WhenLoaded([this, building](const models::IPictureRegistry&) {
        if (engine::Image* image = icon.Get())
            image->SetSprite(building ? buildingIcon : otherIcon);
    });
    if (engine::Text* text = textClass.Get())
        text->SetText(Localization::Get("nextListClass_" + next.clazz));
    // Job classes without a branch below leave both strings empty, which also clears what a reused
    // row showed before.
    std::string type;
    std::string value;
    if (building) {
        type = Localization::Get("building." + next.type + ".name");
        value = Localization::Get("nextListValue_" + next.clazz, {"value", next.num});
    } else if (next.clazz == "unitBattle" || next.clazz == "unitDefense") {
        type = Localization::Get("units");
        // Unit jobs show what is still to come: 10 ordered with 4 completed gives 6.
        value = Localization::Get("nextListValue_" + next.clazz, {"value", next.num - next.completed});
    }
    if (engine::Text* text = textType.Get())
        text->SetText(type);
    if (engine::Text* text = textValue.Get())
        text->SetText(value);
    // Draws once at once, so the row does not show the former job's time until the first tick.
    OnSecondTick(engine::ToSeconds(next.dtEnd - App::ServerNow()));
    _timer = core::TimerController::RegisterTimer(next.dtEnd, [this](double seconds) { OnSecondTick(seconds); }, 1);
}

void NextListItem::OnSecondTick(double totalSecondsTillEnd)
{
    if (!_next)
        return;
    SetIfChanged(textComplete.Get(), Localization::Get("nextListComplete", {"price", _next->GetCompletionCoins()}));
    SetIfChanged(textCountdown.Get(), core::Utilities::FormatTime(totalSecondsTillEnd));
}

void NextListItem::Complete()
{
    if (!_next)
        return;
    auto user = models::Models::user();
    const std::int32_t coins = _next->GetCompletionCoins();
    if (!user || user->coin < coins) {
        ShowCoinShop();
        return;
    }
    auto town = models::Models::town();
    // The row works on a copy, so the job may have ended in the town since it was drawn; no
    // request goes out for it then.
    if (!town || !town->next.Contains(_next->nextID))
        return;
    auto request = std::make_shared<core::actions::FinishNext>(_next->nextID);
    if (engine::Button* button = buttonComplete.Get())
        request->SetButton(*button);
    request->Run();
}

void NextListItem::ShowCoinShop()
{
    try {
        if (auto* overlay = scene::ui::OverlayController::Current())
            overlay->ShowCoinShop(true);
    } catch (const std::exception& e) {
        core::Debug::LogException("the coin shop cannot open", e);
    }
}

void NextListItem::ClearTimer()
{
    _timer.Reset();
}

void NextListItem::OnDisable()
{
    ClearTimer();
    _iconLoaded.Reset();
}

void NextListItem::SetIfChanged(engine::Text* text, std::string_view value)
{
    // The ticks come far more often than the price changes, so an equal text is not set again.
    if (text && text->GetText() != value)
        text->SetText(value);
}

} // namespace vorlApp::town
