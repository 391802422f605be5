#include "core/App.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "base/PlayerCulture.h"
#include "base/ServerClock.h"
#include "base/Version.h"
#include "core/ControllerUpTimers.h"
#include "core/FacebookHelper.h"
#include "core/PlayPlatformHelper.h"
#include "core/Redaction.h"
#include "core/RequestAnswerHandler.h"
#include "core/SocketConnection.h"
#include "core/UserInterface.h"
#include "core/actions/MarkBattlesRead.h"
#include "core/actions/ReportClientError.h"
#include "core/actions/SetDevicePush.h"
#include "core/actions/UserRequestSender.h"
#include "core/caching/SocketHttpCache.h"
#include "core/serverEvent/AskForReviewEvent.h"
#include "core/serverEvent/ChatMessageEvent.h"
#include "engine/net/SocketIoClient.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/services/IPushService.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/NextModelManager.h"
#include "models/chat/Chat.h"
#include "models/User.h"
#include "models/UserRequests.h"

namespace vorlApp {
namespace {

App* current = nullptr;

const App::Settings& DefaultSettings()
{
    static const App::Settings settings;
    return settings;
}

const App::Settings* currentSettings = nullptr;

const App::Settings& CurrentSettings()
{
    return currentSettings ? *currentSettings : DefaultSettings();
}

// The stored language codes and the cultures they select.
const char* CultureOfCode(std::string_view code)
{
    if (code == "de")
        return "de-DE";
    if (code == "en")
        return "en-US";
    if (code == "es")
        return "es-ES";
    if (code == "fr")
        return "fr-FR";
    if (code == "it")
        return "it-IT";
    return nullptr;
}

bool Reachable()
{
    return engine::DeviceServices::Instance().InternetReachability() != engine::NetworkReachability::NotReachable;
}

// The request's fields as the report's "parameter" shows them: name=value and a blank for each.
std::string Parameter(const core::actions::RequestAction& action)
{
    std::string text;
    for (const auto& [name, value] : action.GetFields())
        text += fmt::format("{}={} ", name, core::Redaction::FieldValue(name, value));
    return text;
}

// C++ exceptions carry no stack; the trace names the exception's type and its nested causes.
std::string Trace(const std::exception& exception)
{
    std::string trace = core::Debug::TypeName(exception);
    const std::exception* at = &exception;
    for (int depth = 0; depth < 8 && at; ++depth) {
        const auto* nested = dynamic_cast<const std::nested_exception*>(at);
        if (!nested || !nested->nested_ptr())
            break;
        try {
            std::rethrow_exception(nested->nested_ptr());
        } catch (const std::exception& inner) {
            trace += fmt::format(" ---> {}: {}", core::Debug::TypeName(inner), inner.what());
            at = nullptr;
        } catch (...) {
            at = nullptr;
        }
    }
    return trace;
}

} // namespace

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
    };
}

App::App(Settings settings) : _settings(std::move(settings)) {}

App::~App()
{
    if (current == this) {
        current = nullptr;
        currentSettings = nullptr;
    }
}

App* App::instance()
{
    return current;
}

const std::string& App::BASE_URL()
{
    return CurrentSettings().BASE_URL;
}

const std::string& App::PAYMENT_BASE_URL()
{
    return CurrentSettings().PAYMENT_BASE_URL;
}

std::string_view App::APP_VERSION()
{
    return AppVersion();
}

engine::DateTime App::ServerNow()
{
    return core::ServerClock::Now();
}

engine::TimeSpan App::ServerTimeDelta()
{
    return core::ServerClock::Delta();
}

void App::SetServerTimeDelta(engine::TimeSpan delta)
{
    core::ServerClock::SetDelta(delta);
}

void App::SetDeviceClock(std::shared_ptr<const engine::IClock> clock)
{
    core::ServerClock::SetDeviceClock(std::move(clock));
}

const engine::IClock& App::DeviceClock()
{
    return core::ServerClock::DeviceClock();
}

// --- culture

const engine::Culture& App::Culture()
{
    return core::PlayerCulture::Current();
}

void App::SetCulture(const engine::Culture& culture)
{
    core::PlayerCulture::Set(&culture);
}

void App::SetupCulture(bool paymentReady)
{
    const engine::Culture& culture = GetCulture();
    core::PlayerCulture::Set(&culture);
    ChangeThreadCulture(paymentReady ? culture : engine::Culture::Get("en-US"));
}

const engine::Culture& App::GetCulture()
{
    auto& preferences = engine::Preferences::Instance();
    for (;;) {
        std::string code = preferences.GetString(LANGUAGE_KEY);
        if (code.empty())
            code = SetLanguage();
        if (const char* culture = CultureOfCode(code))
            return engine::Culture::Get(culture);
        core::Debug::LogWarning("the stored language is none of the five; the system's is taken");
        preferences.DeleteKey(LANGUAGE_KEY);
    }
}

std::string App::GetLanguage()
{
    std::string system = engine::DeviceServices::Instance().SystemLanguage();
    if (system == "fr" || system == "de" || system == "it" || system == "es")
        return system;
    return "en";
}

std::string App::SetLanguage()
{
    std::string code = GetLanguage();
    engine::Preferences::Instance().SetString(LANGUAGE_KEY, code);
    engine::Preferences::Instance().Save();
    return code;
}

void App::ChangeThreadCulture(const engine::Culture& culture)
{
    engine::Culture::SetCurrent(culture);
}

// --- start-up

void App::Awake()
{
    if (current && current != this) {
        core::Debug::LogError("a second application object is ignored");
        return;
    }
    // 1. The platform's background loading has no priority to lower here.
    // 2.
    current = this;
    currentSettings = &_settings;
    core::Redaction::InstallLogFilter();
    engine::GameObject& object = GetGameObject();
    auto& scenes = engine::Runtime::Current().Scenes();
    if (!object.Parent() && &object.GetScene() != &scenes.PersistentScene())
        Object::DontDestroyOnLoad(object);
    // 3.
    SetupCulture(false);
    // 4.
    core::PlayPlatformHelper::Connect();
    // 5.
    core::FacebookHelper::Init();
    // 6.
    _jobProgress = models::NextModelManager::Init(std::make_shared<core::ControllerUpTimers>());
    // 7., 9.-11. The cached texts and rules are read and offered to the hub; the change handlers
    // that save later versions are subscribed first, and what was just read is not written back.
    _cachedRulesAndTexts.Start();
    // 8.
    _askForReview = core::serverEvent::AskForReviewEvent::On.Subscribe(
        [this](const core::serverEvent::AskForReviewEvent& e) { OnAskForReviewEvent(e); });
    // 12.
    deviceIdentifier.emplace(core::DeviceIdentifier::GenerateAndroidDeviceUniqueIdentifier());
    // 13. The chat takes every chat message pushed from now on.
    _chat = models::chat::Chat::Init();
    _chatMessages = core::serverEvent::ChatMessageEvent::On.Subscribe(
        [](const core::serverEvent::ChatMessageEvent& e) { models::chat::Chat::OnChatMessageEvent(e.message); });
    models::UserRequests::SetSender(std::make_shared<core::actions::UserRequestSender>());
}

void App::Start()
{
    if (current != this)
        return;
    std::unique_ptr<engine::ISocketIoClient> client;
    if (_settings.socketFactory)
        client = _settings.socketFactory(_settings.BASE_URL);
    else
        client = std::make_unique<engine::SocketIoClient>(engine::Runtime::Current().Queue(), _settings.BASE_URL,
            engine::SocketIoSettings{.engineIoRevision = _settings.engineIoRevision});
    std::shared_ptr<core::caching::SocketHttpCacheInterface> cache
        = _settings.cacheFactory ? _settings.cacheFactory() : core::caching::SocketHttpCache::GetCacheService();
    core::SocketConnection::Init(std::move(client), [this] { OnFullyInit(); }, std::move(cache));
}

void App::Update()
{
    promiseTimer.Update(engine::Runtime::Current().DeltaTime());
}

void App::OnDestroy()
{
    if (current != this)
        return;
    core::SocketConnection::Shutdown();
    models::UserRequests::SetSender(nullptr);
    _chatMessages.Reset();
    _chat.reset();
    _jobProgress.reset();
    current = nullptr;
    currentSettings = nullptr;
}

void App::OnFullyInit()
{
    HandlePush();
    WhenUiReady([] {
        auto user = models::Models::user();
        if (!user)
            return;
        core::IUserInterface& ui = core::UserInterface::Instance();
        if (user->numUnreadNews > 0)
            ui.ShowWindow("news");
        if (user->numUnreadBattles > 0)
            ui.AddFeedbackMessage(models::Localization::Get("feedback.battleReports.unread"),
                [] { std::make_shared<core::actions::MarkBattlesRead>()->Run(); });
    });
    if (ActiveSceneName() == LOADING_SCENE) {
        if (auto* loading = loadingScreenController.Get())
            loading->StartGame(nullptr);
        else
            core::Debug::LogError("the loading scene has no loading screen; the game does not load");
    }
}

void App::HandlePush()
{
    engine::PushServices::Instance().Init([](const std::string& providerName, const std::string& registrationId) {
        std::make_shared<core::actions::SetDevicePush>(providerName, registrationId)->Run();
    });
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

// --- requests

void App::EndRequestEvent()
{
    OnEndRequest.Emit();
}

void App::SendSocketRequest(std::shared_ptr<core::actions::RequestAction> action)
{
    if (!action)
        return;
    bool waits = action->GetDeparture() == core::actions::RequestAction::Departure::WhenLinkReady;
    if (waits && !(Reachable() && core::SocketConnection::IsConnected())) {
        core::SocketConnection::Reconnect();
        AddActionToWaitForNetworkAndSocketQueue([action] { SendSocketRequest(action); });
        return;
    }
    std::shared_ptr<core::RequestAnswerHandler> handler;
    try {
        OnStartRequest.Emit();
        handler = std::make_shared<core::RequestAnswerHandler>(action, DeviceClock().UtcNow());
        core::SocketConnection::SendHttpRequest(action, handler);
    } catch (const std::exception& e) {
        if (handler && handler->Ended())
            return;
        EndRequestEvent();
        action->ReleaseButtons();
        ReportClientError("SendRequest", e, *action, {});
    }
}

void App::AddActionToWaitForNetworkAndSocketQueue(WaitForNetworkDelegate callback)
{
    App* app = current;
    if (!app) {
        core::Debug::LogError("a request waits for the network, but there is no application object to wait on");
        return;
    }
    app->_networkActionQueue.push_back(std::move(callback));
    if (!app->_waitRoutineRunning)
        app->StartRoutine(app->WaitForNetworkAndSocket());
}

engine::Routine App::WaitForNetworkAndSocket()
{
    // Cleared however the routine ends, so that the next parked send starts a new one.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(_waitRoutineRunning);

    while (!_networkActionQueue.empty()) {
        if (!Reachable())
            ShowNetworkNotReachable();
        while (!(Reachable() && core::SocketConnection::IsConnected()))
            co_await engine::NextFrame{};
        HideNetworkNotReachable();
        // A send that parks again during the flush goes into the fresh queue and waits for the next
        // round of this routine.
        std::vector<WaitForNetworkDelegate> batch = std::exchange(_networkActionQueue, {});
        for (auto& send : batch) {
            try {
                send();
            } catch (const std::exception& e) {
                core::Debug::LogException("a waiting request", e);
            }
        }
    }
}

void App::ReportClientError(std::string_view error, const std::exception& exception,
    const core::actions::RequestAction& action, std::string_view rawJson)
{
    try {
        std::string parameter = Parameter(action);
        core::Debug::LogException(fmt::format("{} failed", error), exception);
        if (action.GetFields().Find("action") == std::string_view("reportClientError"))
            return;
        std::vector<std::pair<std::string, std::string>> log{
            {"error", std::string(error)},
            {"message", core::Redaction::RedactText(exception.what())},
            {"trace", core::Redaction::RedactText(Trace(exception))},
            {"parameter", std::move(parameter)},
        };
        if (!rawJson.empty())
            log.emplace_back("raw data", core::Redaction::RedactText(rawJson));
        std::make_shared<core::actions::ReportClientError>(log)->Run();
    } catch (const std::exception& e) {
        core::Debug::LogException("the client error cannot be reported", e);
    }
}

// --- screens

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
    engine::DeviceServices::Instance().OpenUrl(link->second);
}

void App::OpenStore()
{
    engine::DeviceServices::Instance().OpenUrl(
        fmt::format("https://play.google.com/store/apps/details?id={}", APPLICATION_IDENTIFIER));
}

void App::OnAskForReviewEvent(const core::serverEvent::AskForReviewEvent&)
{
    WhenUiReady([] { core::UserInterface::Instance().ShowReviewPopup(); });
}

void App::OnConstantsChanged()
{
    _cachedRulesAndTexts.OnConstantsChanged();
}

void App::OnLocalizationChanged()
{
    _cachedRulesAndTexts.OnLocalizationChanged();
}

} // namespace vorlApp
