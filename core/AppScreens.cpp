#include "core/App.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/UserInterface.h"
#include "core/serverEvent/AskForReviewEvent.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/Runtime.h"
#include "engine/text/RichText.h"
#include "models/Localization.h"
#include "models/Models.h"

// What the application shows and opens: the error screens of the loading scene and of the game,
// the review prompt, the external links and the store page, and the wait for the UI root.

namespace vorlApp {

std::map<std::string, std::string, std::less<>> App::DefaultExternalLinks()
{
    const std::string site = "https://www.example.org/vorl/";
    return {
        {"facebook", site + "facebook"},
        {"help", site + "help"},
        {"gamePage", site},
        {"twitter", site + "twitter"},
        {"youtube", site + "videos"},
        {"terms_en", site + "terms_en.pdf"},
        {"terms_de", site + "terms_de.pdf"},
        {"imprint_en", site + "imprint_en"},
        {"imprint_de", site + "imprint_de"},
        {"privacy_en", site + "privacy_en.pdf"},
        {"privacy_de", site + "privacy_de.pdf"},
        {"legal_en", site + "imprint_en#terms"},
        {"legal_de", site + "imprint_de#terms"},
        // The operator's support page for this game, by its product number.
        {"support", fmt::format("https://www.example.org/support/?productID={}", PRODUCT_ID)},
    };
}

void App::WhenUiReady(std::function<void()> handler)
{
    // The handlers reach what they touch through the instances of the moment, so they may wait
    // for the whole run; tokens of handlers that ran are empty and cost nothing.
    static std::vector<engine::Subscription> waiting;
    std::erase_if(waiting, [](const engine::Subscription& s) { return !s.Active(); });
    waiting.push_back(core::UserInterface::Instance().WhenReady(std::move(handler)));
}

std::string App::ActiveSceneName()
{
    auto* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->Scenes().GetActiveScene().Name() : std::string();
}

void App::ShowNetworkNotReachable()
{
    if (ActiveSceneName() != GAME_SCENE) {
        if (auto* errors = errorController.Get())
            errors->ShowNetworkNotReachable();
        return;
    }
    WhenUiReady([] {
        core::IUserInterface& ui = core::UserInterface::Instance();
        if (models::Models::i18n())
            ui.ShowDialog(models::Localization::Get("error"), models::Localization::Get("errNetworkNotReachable"));
        else
            ui.ShowDialog("Error", "Network is not reachable.");
    });
}

void App::HideNetworkNotReachable()
{
    if (ActiveSceneName() != GAME_SCENE) {
        if (auto* errors = errorController.Get())
            errors->HideAllErrors();
        return;
    }
    WhenUiReady([] { core::UserInterface::Instance().SlideOutDialog(); });
}

void App::ShowInternalJsonError()
{
    if (ActiveSceneName() == GAME_SCENE)
        return;
    if (auto* errors = errorController.Get())
        errors->ShowInternalJson();
}

void App::ShowBlockedScreen()
{
    if (!core::UserInterface::Instance().ShowFullscreen("userBlocked"))
        core::Debug::LogError("the account is blocked, but there is no overlay to say so");
}

void App::ShowUpdateScreen()
{
    if (!core::UserInterface::Instance().ShowFullscreen("updateWarning"))
        core::Debug::LogError("the client needs an update, but there is no overlay to say so");
}

void App::OpenExternalSite(std::string_view type)
{
    auto link = _settings.externalLinks.find(type);
    if (link == _settings.externalLinks.end())
        return;
    OpenUrl(link->second);
}

void App::OpenStore()
{
    OpenUrl(fmt::format("https://play.google.com/store/apps/details?id={}", APPLICATION_IDENTIFIER));
}

void App::OpenUrl(const std::string& url)
{
    if (engine::DeviceServices::Instance().OpenUrl(url))
        return;
    // Without a program that opens links the player still gets the address.
    const std::string shown = engine::RichText::Literal(url);
    WhenUiReady([shown] {
        const std::string title = models::Localization::TryGet(LINK_TITLE_KEY).value_or(LINK_TITLE);
        const std::string message
            = models::Localization::TryGet(LINK_TEXT_KEY, {"url", shown}).value_or(fmt::format(LINK_TEXT, shown));
        core::UserInterface::Instance().ShowDialog(title, message);
    });
}

void App::OnAskForReviewEvent(const core::serverEvent::AskForReviewEvent&)
{
    WhenUiReady([] { core::UserInterface::Instance().ShowReviewPopup(); });
}

} // namespace vorlApp
