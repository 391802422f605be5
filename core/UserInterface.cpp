#include "core/UserInterface.h"

#include <utility>

namespace vorlApp::core {
namespace {

class NoUserInterface final : public IUserInterface {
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

std::shared_ptr<IUserInterface>& Installed()
{
    static std::shared_ptr<IUserInterface> ui;
    return ui;
}

} // namespace

IUserInterface& UserInterface::Instance()
{
    static NoUserInterface none;
    IUserInterface* ui = Installed().get();
    return ui ? *ui : none;
}

std::shared_ptr<IUserInterface> UserInterface::SetInstance(std::shared_ptr<IUserInterface> ui)
{
    return std::exchange(Installed(), std::move(ui));
}

} // namespace vorlApp::core
