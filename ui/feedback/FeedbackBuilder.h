#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {

class FeedbackController;

// The feedback queue under the overlay, hidden until it shows a popup: "Feedback" with the dimmed
// "Backdrop" (a tap on it moves the queue on), "Show" (the popup on screen) and the hidden
// "Queue", with the builders of every popup.
FeedbackController& BuildFeedback(engine::GameObject& overlay);

} // namespace scene::ui
