#include "ui/FeedbackController.h"

#include "engine/platform/Log.h"
#include "ui/OverlayController.h"

namespace scene::ui {

void FeedbackController::AddFeedbackMessage(std::string message, Callback callback)
{
    _feedbackQueue.push_back({std::move(message), std::move(callback)});
}

void FeedbackController::Show()
{
    if (_onScreen || _feedbackQueue.empty())
        return;
    Message next = std::move(_feedbackQueue.front());
    _feedbackQueue.pop_front();
    _onScreen = next.text;
    engine::Log::Info("feedback: " + next.text);
    if (next.callback)
        next.callback();
}

void FeedbackController::ShowInOverlay()
{
    if (auto* overlay = OverlayController::Current())
        if (auto* feedback = overlay->feedback.Get())
            feedback->Show();
}

void FeedbackController::Next()
{
    _onScreen.reset();
    Show();
}

} // namespace scene::ui
