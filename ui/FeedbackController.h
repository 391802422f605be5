#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/serverEvent/IServerEvent.h"
#include "engine/event/Subscription.h"
#include "engine/registry/Registry.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
}

namespace vorlApp::tutorial {
class ATutorialStep;
}

namespace scene::ui {

class AbstractFeedback;
class OverlayController;
class TutorialFeedback;

// The queue of what the server reports, shown one thing at a time over the game: popups, and the
// overlay's fullscreen result windows, which always go first. It lives under the overlay
// (OverlayController::feedback) and shows only when nothing blocks: no battle running, no result
// window open, no popup on screen. Every answer, push, town or map change and battle end calls
// Show again, so a refused Show loses nothing.
//
// Waiting popups are built under the hidden queue holder, so neither their sound nor a message's
// callback runs before they are moved on screen.
class FeedbackController final : public engine::Component {
public:
    using Callback = std::function<void()>;
    using IServerEvent = vorlApp::core::serverEvent::IServerEvent;
    // Builds one popup of a class, with its objects, under parent.
    using PopupBuilder = std::function<AbstractFeedback&(engine::GameObject& parent)>;

    enum class FullscreenKind { SECTOR_LIBERATION, GROUP_WAR_RESULT, BATTLE_REPORT };
    // Shows the window of an entry, filled from the entry's own event.
    using FullscreenOpener = std::function<void(OverlayController& overlay, const IServerEvent& e)>;

    // A waiting result window: its kind, the event it shows and, for a battle report, the battle.
    struct FullscreenEntry {
        FullscreenKind kind = FullscreenKind::BATTLE_REPORT;
        std::shared_ptr<const IServerEvent> event;
        int battleID = 0;
    };

    // The tags of the overlay's result windows, and of the windows that block the queue.
    static constexpr std::string_view SECTOR_LIBERATION = "sectorLiberation";
    static constexpr std::string_view GROUP_WAR_RESULT = "groupWarResult";
    static constexpr std::string_view BATTLE_REPORT = "battleReport";
    static constexpr std::string_view BATTLE_VICTORY = "battleVictory";
    static constexpr std::string_view BATTLE_DEFEAT = "battleDefeat";

    // Holds the one popup on screen.
    engine::WeakRef<engine::GameObject> showContainer;
    // Hidden: waiting popups are built under it.
    engine::WeakRef<engine::GameObject> queueContainer;
    // The popup classes by name, from PopupRegistry when the queue is built; a class without a
    // builder is logged and its event skipped.
    std::map<std::string, PopupBuilder, std::less<>> templates;
    // Builds the message popup.
    std::function<engine::GameObject&(engine::GameObject& parent, const std::string& message, Callback callback)>
        messageTemplate;
    // Builds the tutorial hint's popup.
    std::function<TutorialFeedback&(engine::GameObject& parent)> tutorialTemplate;

    // Every popup class by name: the UI's own, then those the feature folders offer.
    static engine::Registry<PopupBuilder>& PopupRegistry();
    // How the result window of a tag (SECTOR_LIBERATION, GROUP_WAR_RESULT, BATTLE_REPORT) is
    // filled from its event and shown, as the window's folder offers it; without an opener the
    // overlay's window of the tag is shown as it is.
    static engine::Registry<FullscreenOpener>& OpenerRegistry();

    // Subscribes the handlers of the server events; once, by the overlay. The handlers live in
    // FeedbackEvents.cpp.
    void RegisterEvents();

    void EnqueueFeedback(engine::GameObject& feedback);
    // A copy of the class's popup filled from the event, queued; a popup that cannot be filled is
    // logged and dropped.
    void EnqueueFeedback(std::string_view popupClass, const IServerEvent& e);
    void EnqueueFullscreen(FullscreenEntry entry);
    // Queues a text message (rich text). Its callback runs when the message comes on screen.
    void AddFeedbackMessage(const std::string& message, Callback callback);

    // Queues the hint of the step, then of each successor, while the step is not completed and
    // wants to show (Init); the caller then asks to Show. Returns this queue.
    FeedbackController& AddTutorialStep(vorlApp::tutorial::ATutorialStep& step);

    // Shows the next entry when nothing blocks.
    void Show();
    // Show, when a battle's staging is undone.
    void Continue() { Show(); }
    // Show() on the overlay's queue, when the game scene's overlay exists: what the answer and push
    // roads call after their events fired.
    static void ShowInOverlay();
    // A battle is running.
    bool IsFeedbackPaused() const;
    // Closes what the queue showed and shows the following entry, whatever blocks Show.
    void Next();
    // The tap on the popup: the click, then Next.
    void OnNextClick();
    void NextFullscreen();
    // Destroys the popup on screen.
    void ClearShowContainer();
    // Drops the waiting reports of that battle, the others keep their order.
    void DiscardBattleReport(int battleID);

    // The popup on screen, or null.
    engine::GameObject* OnScreen() const { return _onScreen.Get(); }
    std::size_t QueuedCount() const { return _feedbackQueue.size(); }
    const std::deque<FullscreenEntry>& FullscreenQueue() const { return _fullscreenQueue; }

private:
    void ShowFullscreen(const FullscreenEntry& entry);
    // Moves the oldest waiting popup on screen; false when none waits.
    bool ShowNextPopup();
    void SetVisible(bool visible);

    std::deque<engine::WeakRef<engine::GameObject>> _feedbackQueue;
    std::deque<FullscreenEntry> _fullscreenQueue;
    // Tracked apart from the show holder's children: a popup destroyed this frame stays a child
    // until the frame ends, yet is no longer on screen.
    engine::WeakRef<engine::GameObject> _onScreen;
    bool _nextInProgress = false;
    std::vector<engine::Subscription> _subscriptions;
};

} // namespace scene::ui
