#pragma once

#include "core/IUserInterface.h"

namespace scene::ui {

// The core's view of the game's user interface over this layer's objects: the UI root's gate,
// the scene root, the dialog, the content window, the overlay, its feedback queue and the HUD of
// the loaded game scene. The executable installs it before the first scene loads.
class GameUi final : public vorlApp::core::IUserInterface {
public:
    engine::Subscription WhenReady(std::function<void()> handler) override;
    engine::Component* SceneRoot() override;
    void ShowDialog(std::string title, std::string message) override;
    void ShowDialog(std::string title, std::string message, std::string btn1caption,
        std::function<void()> btn1callback, std::string btn2caption) override;
    void SlideOutDialog() override;
    void ShowWindow(const std::string& tag) override;
    bool ShowFullscreen(const std::string& tag) override;
    bool AddFeedbackMessage(std::string message, std::function<void()> callback) override;
    void ShowFeedback() override;
    void ShowReviewPopup() override;
};

} // namespace scene::ui
