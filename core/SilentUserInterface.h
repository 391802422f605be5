#pragma once

#include <functional>
#include <string>

#include "core/IUserInterface.h"

namespace vorlApp::core {

// A user interface that never becomes ready and shows nothing: what the core runs with until one
// is installed (its own tests, a headless run).
class SilentUserInterface : public IUserInterface {
public:
    engine::Subscription WhenReady(std::function<void()>) override { return {}; }
    engine::Component* SceneRoot() override { return nullptr; }
    void ShowDialog(std::string, std::string) override {}
    void ShowDialog(std::string, std::string, std::string, std::function<void()>, std::string) override {}
    void SlideOutDialog() override {}
    void ShowWindow(const std::string&) override {}
    bool ShowFullscreen(const std::string&) override { return false; }
    bool AddFeedbackMessage(std::string, std::function<void()>) override { return false; }
    void ShowFeedback() override {}
    void ShowReviewPopup() override {}
};

} // namespace vorlApp::core
