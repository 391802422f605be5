/*
 * Runs the fullscreen window that switches between two child pages, the overview and the details
 * of one war. Both ways of opening end in SetData, which stores the war and who opened it, and
 * this has to happen before OnEnable picks the first page. The click handlers then move between
 * the pages or leave the window, reading the same stored war and opener.
 */
#include "social/group/GroupWarResult.h"

#include "base/Debug.h"
#include "base/Errors.h"
#include "core/serverEvent/GroupWarEndEvent.h"
#include "engine/platform/Log.h"
#include "models/Group.h"
#include "models/profiles/GroupHelpers.h"
#include "social/group/GroupPagesController.h"
#include "social/group/GroupWarDetails.h"
#include "social/group/GroupWarOverview.h"
#include "ui/FeedbackController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {

void GroupWarResult::Open(const core::actions::GroupWarInfo& groupWar, Opener opener)
{
    scene::ui::OverlayController* overlay = scene::ui::UiController::overlay();
    if (!overlay) {
        core::Debug::LogError("group: no overlay for the window " + std::string(TAG));
        return;
    }
    // The war is captured by reference, so the callback may only run while this call lasts.
    // SetData stores a copy, and the window does not need the caller's object afterwards.
    overlay->ShowFullscreen<GroupWarResult>(TAG, [&groupWar, opener](GroupWarResult& window) { window.SetData(groupWar, opener); });
}

void GroupWarResult::OpenFromEvent(scene::ui::OverlayController& overlay, const core::serverEvent::IServerEvent& e)
{
    // A cast of the pointer yields null for another kind of event, which lets the method raise its
    // own exception instead of std::bad_cast.
    const auto* end = dynamic_cast<const core::serverEvent::GroupWarEndEvent*>(&e);
    if (!end)
        throw InvalidOperationException("the group war result opens from a groupWarEndEvent only");
    const core::actions::GroupWarInfo& groupWar = end->groupWar;
    overlay.ShowFullscreen<GroupWarResult>(TAG, [&groupWar](GroupWarResult& window) { window.SetData(groupWar, Opener::FEEDBACK_QUEUE); });
}

void GroupWarResult::SetData(const core::actions::GroupWarInfo& groupWar, Opener opener)
{
    _groupWar = groupWar;
    _useFeedbackController = opener == Opener::FEEDBACK_QUEUE;
}

void GroupWarResult::OnEnable()
{
    if (!_groupWar) {
        // Hiding has to precede the throw, or the empty window would stay up.
        Hide();
        throw ArgumentException("groupWar not set");
    }
    if (_groupWar->IsActive())
        ShowDetails();
    else
        ShowOverview();
    engine::Log::Info("group: the result of the war " + std::to_string(_groupWar->warID) + " shows its " +
                      (_groupWar->IsActive() ? "details" : "overview"));
}

void GroupWarResult::ShowOverview()
{
    if (GroupWarDetails* page = details.Get())
        page->SetActive(false);
    if (GroupWarOverview* page = overview.Get()) {
        // Init comes before activation, so the page already has its war when it becomes visible.
        // ShowDetails keeps the same order.
        if (_groupWar)
            page->Init(*_groupWar);
        page->SetActive(true);
    }
}

void GroupWarResult::ShowDetails()
{
    if (GroupWarOverview* page = overview.Get())
        page->SetActive(false);
    if (GroupWarDetails* page = details.Get()) {
        if (_groupWar)
            page->Init(*_groupWar);
        page->SetActive(true);
    }
}

void GroupWarResult::OnShowOverviewClick()
{
    scene::sound::Sound::BUTTON.Play();
    ShowOverview();
}

void GroupWarResult::OnHideOverviewClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (_useFeedbackController) {
        scene::ui::OverlayController* overlay = scene::ui::UiController::overlay();
        // Covers a missing overlay and a missing queue alike; in both cases nothing can take over,
        // so the window just hides.
        if (scene::ui::FeedbackController* queue = overlay ? overlay->feedback.Get() : nullptr)
            queue->Next();
        else
            Hide();
        return;
    }
    GroupPagesController::ShowGroupWars();
}

void GroupWarResult::OnShowDetailsClick()
{
    scene::sound::Sound::BUTTON.Play();
    ShowDetails();
}

void GroupWarResult::OnHideDetailsClick()
{
    scene::sound::Sound::BUTTON.Play();
    // A running war opened straight on its details, so there is no overview to return to. An ended
    // war goes back to its overview, whose own close button then leaves the window.
    if (!_groupWar || _groupWar->IsActive())
        Hide();
    else
        ShowOverview();
}

void GroupWarResult::OnMyGroupClick()
{
    scene::sound::Sound::BUTTON.Play();
    // The own group is read at the click, not taken from the war; a player without one hears only
    // the button sound.
    if (auto own = models::Group::instance())
        models::profiles::GroupHelpers::DisplayProfile(*own);
}

void GroupWarResult::OnOpponentClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (_groupWar)
        models::profiles::GroupHelpers::DisplayProfile(_groupWar->opponent);
}

} // namespace vorlApp::social
