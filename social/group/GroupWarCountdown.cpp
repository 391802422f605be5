/*
 * Runs the HUD's countdown to the next group-war slot. While enabled it listens for model changes,
 * and UpdateCountdown either hides the element or starts a timer to SlotEnd. When that runs out,
 * StartAssigning counts a short wait and then refreshes the account, after which OnAssigned hides
 * the element or reports the failure and starts over. Both phases share _timer, so one countdown
 * runs at a time.
 */
#include "social/group/GroupWarCountdown.h"

#include <chrono>
#include <cmath>
#include <memory>

#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "core/actions/AccountRequests.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/All.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupWarRegistrationPage.h"
#include "ui/FeedbackController.h"
#include "ui/GameController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/GroupLogo.h"

namespace vorlApp::social {

engine::DateTime GroupWarCountdown::SlotEnd(engine::DateTime now, const std::optional<engine::DateTime>& nextGroupWar)
{
    const auto intoDay = now - std::chrono::floor<std::chrono::days>(now);
    const auto intoHour = intoDay % std::chrono::hours(1);
    // At 14:20 intoHour is 20 minutes and the end is 15:00. Exactly at 14:00 it is also 15:00, so
    // the result always lies after now.
    engine::DateTime end = now + (std::chrono::hours(1) - intoHour);
    // An announced war counts only if it is later than the next full hour: 18:00 replaces 15:00,
    // while one already past changes nothing.
    if (nextGroupWar && *nextGroupWar > end)
        end = *nextGroupWar;
    return end;
}

void GroupWarCountdown::OnEnable()
{
    _uiReady = scene::ui::UiController::InitializedEvent.Add([this] {
        // Subscribed inside the UI's own event, so no model change reaches the element earlier.
        // The handle is kept in a member for OnDisable to release.
        _models = models::Models::AddListener(models::Models::Types::group | models::Models::Types::all, [this] { UpdateCountdown(); });
        GroupParts::RepositionBuildingMenu();
    });
}

void GroupWarCountdown::OnDisable()
{
    // The timer's callbacks hold a bare this, so the timer must not outlive the enabled element.
    _timer.Reset();
    GroupParts::RepositionBuildingMenu();
    _models.Reset();
    _uiReady.Reset();
}

void GroupWarCountdown::Deactivate()
{
    GroupParts::SetActive(&GetGameObject(), false);
}

void GroupWarCountdown::UpdateCountdown()
{
    if (!IsActiveAndEnabled())
        return;
    auto user = models::User::instance();
    auto group = models::Group::instance();
    auto all = models::All::instance();
    const bool hasGroup = user && user->hasGroup() && group;
    const bool registered = hasGroup && group->groupWarRegistration.has_value();
    const bool announced = all && all->nextGroupWar.has_value();
    // The element stays only for a group that has no war yet and is either registered or has a war
    // announced.
    if (!hasGroup || !(announced || registered) || group->groupWar) {
        Deactivate();
        return;
    }
    if (scene::ui::GroupLogo* picture = logo.Get()) {
        GroupParts::SetActive(picture, registered);
        if (registered)
            picture->SetData(group, true);
    }
    _timer.Reset();
    const engine::DateTime now = App::ServerNow();
    const engine::DateTime end = SlotEnd(now, all ? all->nextGroupWar : std::nullopt);
    auto write = [this](double seconds) { GroupParts::SetText(countdown.Get(), core::Utilities::FormatTime(seconds)); };
    // Writes the remaining time at once instead of leaving the old text until the timer reports.
    write(std::chrono::duration<double>(end - now).count());
    _timer = core::TimerController::RegisterTimer(end, write, 1, [this] { StartAssigning(); });
}

void GroupWarCountdown::StartAssigning()
{
    auto write = [this](double seconds) {
        // Whole seconds, never below zero: 29.7 shows 29, and -2.3 shows 0.
        const long long whole = static_cast<long long>(std::max(0.0, std::trunc(seconds)));
        GroupParts::SetText(countdown.Get(), models::Localization::Get("groupWar.queue.assigning", {"sec", whole}));
    };
    const engine::DateTime end = App::ServerNow() + std::chrono::seconds(ASSIGNING_SECONDS);
    write(ASSIGNING_SECONDS);
    engine::Log::Info("group: the group-war slot is being assigned");
    _timer = core::TimerController::RegisterTimer(end, write, 1, [this] {
        // The refresh isn't cancelled by OnDisable, so its answer may come after the element is
        // gone or hidden. The weak reference and the active check cover both.
        engine::WeakRef<GroupWarCountdown> self = this;
        std::make_shared<core::actions::Refresh>()->Run([self](const core::actions::DefaultResult&) {
            if (GroupWarCountdown* element = self.Get(); element && element->IsActiveAndEnabled())
                element->OnAssigned();
        });
    });
}

void GroupWarCountdown::OnAssigned()
{
    auto group = models::Group::instance();
    // No registration after the refresh means there is nothing left to wait for; one that is still
    // there means the slot passed without a war.
    if (!group || !group->groupWarRegistration) {
        Deactivate();
        return;
    }
    engine::Log::Info("group: the group was not assigned to a war");
    if (scene::ui::OverlayController* overlay = scene::ui::UiController::overlay())
        if (scene::ui::FeedbackController* queue = overlay->feedback.Get())
            queue->AddFeedbackMessage(models::Localization::Get("groupWar.queue.assigning.failed"),
                [] { scene::sound::Sound::NEW_MESSAGE.Play(); });
    // The slot's hour has passed by now, so shortly after 15:00 this counts towards 16:00, or
    // towards a later announced war.
    UpdateCountdown();
}

void GroupWarCountdown::OnClick()
{
    scene::sound::Sound::BUTTON.Play();
    // Hiding runs OnDisable, which stops the timer and repositions the building menu before the
    // page opens.
    Deactivate();
    scene::ui::Window::Show(GroupWarRegistrationPage::TAG);
    if (scene::GameController* root = scene::GameController::Instance())
        root->ToggleMap();
}

} // namespace vorlApp::social
