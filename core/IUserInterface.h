#pragma once

#include <functional>
#include <string>

#include "engine/event/Subscription.h"

namespace engine {
class Component;
}

namespace vorlApp::core {

// What the application core asks of the game's user interface, which lives in the layer above it:
// the UI root's readiness, the scene root that hosts scene-wide routines, the message dialog, the
// content window, the overlay's fullscreen windows, the feedback queue and the HUD. The UI layer
// implements it and the executable installs it at start (UserInterface::Registry).
class IUserInterface {
public:
    virtual ~IUserInterface() = default;

    // The UI root's initialised event: the handler runs at once when the UI is ready, otherwise
    // once it becomes ready. Resetting the token takes a waiting handler off.
    [[nodiscard]] virtual engine::Subscription WhenReady(std::function<void()> handler) = 0;
    // The game scene's root, when one is active; null otherwise.
    virtual engine::Component* SceneRoot() = 0;

    // The message dialog with one "ok" button that slides it out.
    virtual void ShowDialog(std::string title, std::string message) = 0;
    // The dialog with two buttons, captions already localized; the second slides it out.
    virtual void ShowDialog(std::string title, std::string message, std::string btn1caption,
        std::function<void()> btn1callback, std::string btn2caption) = 0;
    virtual void SlideOutDialog() = 0;
    // Opens the content window's page of this tag ("news").
    virtual void ShowWindow(const std::string& tag) = 0;
    // Opens the overlay's fullscreen window of this tag ("userBlocked"); false without an overlay.
    virtual bool ShowFullscreen(const std::string& tag) = 0;
    // Queues a text message whose callback runs when it comes on screen; false without a queue.
    virtual bool AddFeedbackMessage(std::string message, std::function<void()> callback) = 0;
    // Lets the feedback queue show what the events of an answer or a push queued.
    virtual void ShowFeedback() = 0;
    // Opens the HUD's rating prompt, when the HUD exists.
    virtual void ShowReviewPopup() = 0;
};

} // namespace vorlApp::core
