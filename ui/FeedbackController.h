#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace scene::ui {

// The queue of popups fed by server events and client notices, shown one at a time. It lives under
// the overlay (OverlayController::feedback).
// FIXME: only text messages exist so far; the event popups, fullscreen results and tutorial hints
// come with the feedback work, and a message "shows" by being logged.
class FeedbackController final : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Queues a text message. Its callback runs when the message comes on screen.
    void AddFeedbackMessage(std::string message, Callback callback);
    // Shows the next entry when nothing is on screen.
    void Show();
    // Show() on the overlay's queue, when the game scene's overlay exists: what the answer and push
    // roads call after their events fired.
    static void ShowInOverlay();
    // Closes what is on screen and shows the next entry.
    void Next();

    // The message on screen, if any.
    const std::optional<std::string>& OnScreen() const { return _onScreen; }
    std::size_t QueuedCount() const { return _feedbackQueue.size(); }

private:
    struct Message {
        std::string text;
        Callback callback;
    };

    std::deque<Message> _feedbackQueue;
    std::optional<std::string> _onScreen;
};

} // namespace scene::ui
