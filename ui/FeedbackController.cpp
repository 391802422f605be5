/*
 * Keeps two queues, one of built popups and one of fullscreen windows, and puts their entries on
 * screen one after another. Events only add entries; Show starts the display if nothing blocks,
 * and Next moves on when the player taps. Both try the fullscreen queue first and fall back to
 * ShowNextPopup, whose result decides whether this object is active. _onScreen marks the popup
 * being shown, and _nextInProgress keeps Show out while Next is at work.
 */
#include "ui/FeedbackController.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/GameController.h"
#include "ui/OverlayController.h"
#include "ui/feedback/AbstractFeedback.h"
#include "ui/feedback/TutorialFeedback.h"
#include "ui/sound/Sound.h"
#include "ui/tutorial/ATutorialStep.h"
#include "ui/views/IBattleController.h"

namespace scene::ui {
namespace {

using vorlApp::core::Debug;

// Victory and defeat have no FullscreenKind and so never wait in this queue, yet they count as
// result windows and hold it back while open. The battle report is left out here and added by
// BlockingWindowOpen.
bool IsResultWindow(std::string_view tag)
{
    return tag == FeedbackController::SECTOR_LIBERATION || tag == FeedbackController::GROUP_WAR_RESULT ||
           tag == FeedbackController::BATTLE_VICTORY || tag == FeedbackController::BATTLE_DEFEAT;
}

// The tag of the visible fullscreen window. The empty answer for no overlay or no window equals
// none of the tags, so callers need no check of their own.
std::string_view OpenWindow()
{
    OverlayController* overlay = OverlayController::Current();
    if (!overlay || !overlay->fullscreenWindow || !overlay->fullscreenWindow->IsVisible())
        return {};
    return overlay->fullscreenWindow->activeTag();
}

bool ResultWindowOpen()
{
    return IsResultWindow(OpenWindow());
}

// An open battle report blocks too: the next report would otherwise replace it unread.
bool BlockingWindowOpen()
{
    return ResultWindowOpen() || OpenWindow() == FeedbackController::BATTLE_REPORT;
}

// BATTLE_REPORT leaves the switch for the final return, which also gives the function a value on
// every path.
std::string_view TagOf(FeedbackController::FullscreenKind kind)
{
    switch (kind) {
    case FeedbackController::FullscreenKind::SECTOR_LIBERATION:
        return FeedbackController::SECTOR_LIBERATION;
    case FeedbackController::FullscreenKind::GROUP_WAR_RESULT:
        return FeedbackController::GROUP_WAR_RESULT;
    case FeedbackController::FullscreenKind::BATTLE_REPORT:
        break;
    }
    return FeedbackController::BATTLE_REPORT;
}

} // namespace

// The registry is created on the first call, so code that registers openers during static
// initialisation can use it whatever the order of the source files.
engine::Registry<FeedbackController::FullscreenOpener>& FeedbackController::OpenerRegistry()
{
    static engine::Registry<FullscreenOpener> registry{"result-window openers"};
    return registry;
}

// Only a weak reference is queued. A popup destroyed while it waits leaves an empty entry, which
// ShowNextPopup skips.
void FeedbackController::EnqueueFeedback(engine::GameObject& feedback)
{
    _feedbackQueue.emplace_back(&feedback);
}

void FeedbackController::EnqueueFeedback(std::string_view popupClass, const IServerEvent& e)
{
    auto found = templates.find(popupClass);
    if (found == templates.end() || !queueContainer) {
        Debug::LogError(std::string("feedback: no popup ") + std::string(popupClass) + " to show its event");
        return;
    }
    AbstractFeedback* popup = nullptr;
    try {
        // The pointer is set before the popup is filled, so the handler below can tell the two
        // failures apart: if the builder throws there is nothing to destroy, if InitFromEvent
        // throws the half-filled popup is removed. It is queued only after filling, so no broken
        // one waits.
        popup = &found->second(*queueContainer.Get());
        EnqueueFeedback(popup->InitFromEvent(e).GetGameObject());
    } catch (const std::exception& error) {
        Debug::LogException(error, std::string("feedback: ") + std::string(popupClass) + " not shown");
        if (popup)
            engine::Object::Destroy(popup->GetGameObject());
    }
}

void FeedbackController::EnqueueFullscreen(FullscreenEntry entry)
{
    _fullscreenQueue.push_back(std::move(entry));
}

void FeedbackController::AddFeedbackMessage(const std::string& message, Callback callback)
{
    if (!messageTemplate || !queueContainer) {
        Debug::LogError("feedback: no message popup for \"" + message + "\"");
        return;
    }
    EnqueueFeedback(messageTemplate(*queueContainer.Get(), message, std::move(callback)));
}

FeedbackController& FeedbackController::AddTutorialStep(vorlApp::tutorial::ATutorialStep& step)
{
    if (!tutorialTemplate || !queueContainer) {
        Debug::LogError("feedback: no tutorial popup for the step " + step.name());
        return *this;
    }
    // The order of the conditions matters: Init is not called on a completed step, and the first
    // step that is completed or refuses ends the chain. With steps A, B and C where B is
    // completed, only A is queued and C is not asked.
    for (vorlApp::tutorial::ATutorialStep* next = &step; next && !next->IsCompleted() && next->Init();
         next = next->GetSuccessor()) {
        TutorialFeedback& popup = tutorialTemplate(*queueContainer.Get());
        popup.SetData(*next);
        EnqueueFeedback(popup.GetGameObject());
    }
    return *this;
}

bool FeedbackController::IsFeedbackPaused() const
{
    GameController* game = GameController::Instance();
    return game && game->battle && game->battle->IsActive();
}

void FeedbackController::Show()
{
    // The flag stops a Show that arrives from inside Next, for instance through a window being
    // closed, from taking an entry of its own.
    if (_nextInProgress || IsFeedbackPaused() || BlockingWindowOpen() || _onScreen)
        return;
    if (!_fullscreenQueue.empty()) {
        NextFullscreen();
        return;
    }
    SetVisible(ShowNextPopup());
}

void FeedbackController::ShowInOverlay()
{
    if (auto* overlay = OverlayController::Current())
        if (auto* feedback = overlay->feedback.Get())
            feedback->Show();
}

// Unlike Show it does not check for a battle or an open window. The flag is cleared on the
// exception path too; left set, it would make each later Show return at once.
void FeedbackController::Next()
{
    _nextInProgress = true;
    try {
        if (!_fullscreenQueue.empty()) {
            NextFullscreen();
        } else {
            // Reached only when no further window waits. A true answer implies that an overlay
            // exists, so Current needs no check here.
            if (ResultWindowOpen())
                OverlayController::Current()->HideFullscreen();
            ClearShowContainer();
            SetVisible(ShowNextPopup());
        }
    } catch (...) {
        _nextInProgress = false;
        throw;
    }
    _nextInProgress = false;
}

void FeedbackController::OnNextClick()
{
    sound::Sound::BUTTON.Play();
    Next();
}

// Picks one entry. From report 7, war result, report 8, sector liberation it takes the war result
// and drops both reports, leaving the liberation for the next call. With reports alone the oldest
// goes first and the others stay.
void FeedbackController::NextFullscreen()
{
    ClearShowContainer();
    if (_fullscreenQueue.empty())
        return;
    // A result window drops the waiting battle reports; a second result window waits its turn
    // with its own event.
    auto result = std::find_if(_fullscreenQueue.begin(), _fullscreenQueue.end(), [](const FullscreenEntry& entry) {
        return entry.kind != FullscreenKind::BATTLE_REPORT;
    });
    FullscreenEntry entry;
    if (result != _fullscreenQueue.end()) {
        // Moved out before the erase, which destroys the element and invalidates the iterator.
        entry = std::move(*result);
        _fullscreenQueue.erase(result);
        std::erase_if(_fullscreenQueue, [](const FullscreenEntry& waiting) { return waiting.kind == FullscreenKind::BATTLE_REPORT; });
    } else {
        entry = std::move(_fullscreenQueue.front());
        _fullscreenQueue.pop_front();
    }
    ShowFullscreen(entry);
}

// The entry has already left the queue, so a window that fails is not tried again. The
// event-filled way needs a registered, callable opener and an event; if one is missing, the window
// is opened by its tag alone.
void FeedbackController::ShowFullscreen(const FullscreenEntry& entry)
{
    OverlayController* overlay = OverlayController::Current();
    if (!overlay) {
        Debug::LogError("feedback: no overlay for the window " + std::string(TagOf(entry.kind)));
        return;
    }
    // A window that cannot open (its feature is not in this build) is logged and skipped: the
    // next Show goes on with the popups.
    try {
        const FullscreenOpener* opener = OpenerRegistry().Find(TagOf(entry.kind));
        if (opener && *opener && entry.event)
            (*opener)(*overlay, *entry.event);
        else
            overlay->ShowFullscreen(std::string(TagOf(entry.kind)));
    } catch (const std::exception& e) {
        Debug::LogException(e, "feedback: window " + std::string(TagOf(entry.kind)));
    }
}

void FeedbackController::ClearShowContainer()
{
    // Switched off first: it stays under the show holder until the frame ends, and showing the
    // queue again in this frame would enable it once more (its sound, a message's callback).
    if (_onScreen) {
        _onScreen->SetActive(false);
        engine::Object::Destroy(_onScreen.Get());
    }
    _onScreen = nullptr;
}

void FeedbackController::DiscardBattleReport(int battleID)
{
    // The kind is compared as well, since entries of other kinds carry battleID 0 and must not
    // match by number.
    std::erase_if(_fullscreenQueue, [battleID](const FullscreenEntry& entry) {
        return entry.kind == FullscreenKind::BATTLE_REPORT && entry.battleID == battleID;
    });
}

bool FeedbackController::ShowNextPopup()
{
    while (!_feedbackQueue.empty()) {
        engine::WeakRef<engine::GameObject> next = _feedbackQueue.front();
        _feedbackQueue.pop_front();
        if (!next || !showContainer)
            continue;
        // Moved under the show holder before it is activated, so it comes alive in its final
        // place. The false keeps its local placement instead of its position in the world.
        next->GetTransform().SetParent(&showContainer->GetTransform(), false);
        engine::Log::Info("feedback: " + next->Name() + " on screen");
        next->SetActive(true);
        _onScreen = next;
        return true;
    }
    return false;
}

// With nothing to show, this object itself is switched off. Show can still be called on it through
// the overlay's reference, as ShowInOverlay does.
void FeedbackController::SetVisible(bool visible)
{
    GetGameObject().SetActive(visible);
}

} // namespace scene::ui
