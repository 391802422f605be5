/*
 * Ties the application's services to the life of one engine component. Awake claims the single
 * instance and sets up what needs no connection: logging, culture, cached texts, chat and the
 * request sender. Start then opens the socket connection, whose callback OnFullyInit registers for
 * push, queues the notices for unread items and leaves the loading scene. OnDestroy takes the
 * connection and its users down again. A second instance fails the check against the current one
 * in each of these steps and stays idle.
 */
#include "core/App.h"

#include "base/Debug.h"
#include "base/Version.h"
#include "core/ControllerUpTimers.h"
#include "core/FacebookHelper.h"
#include "core/PlayPlatformHelper.h"
#include "core/Redaction.h"
#include "core/SocketConnection.h"
#include "core/UserInterface.h"
#include "core/actions/MarkBattlesRead.h"
#include "core/actions/SetDevicePush.h"
#include "core/actions/UserRequestSender.h"
#include "core/caching/SocketHttpCache.h"
#include "core/serverEvent/AskForReviewEvent.h"
#include "core/serverEvent/ChatMessageEvent.h"
#include "engine/net/SocketIoClient.h"
#include "engine/scene/Runtime.h"
#include "engine/services/IPushService.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/UserRequests.h"

// The application object and its start-up: the settings, the one instance, the start-up sequence,
// the link and the first successful "initApp". Its other jobs live beside it: AppCulture.cpp,
// AppRequests.cpp, AppScreens.cpp and AppClock.cpp.

namespace vorlApp {
namespace {

// Does not own the object. Set in Awake and cleared by OnDestroy or the destructor, whichever
// comes first.
App* current = nullptr;

// Lets the static getters answer before an application is awake and after it is gone.
const App::Settings& DefaultSettings()
{
    static const App::Settings settings;
    return settings;
}

// Points into the current application's own settings, so it has to be cleared together with the
// instance pointer or it would dangle.
const App::Settings* currentSettings = nullptr;

const App::Settings& CurrentSettings()
{
    return currentSettings ? *currentSettings : DefaultSettings();
}

} // namespace

App::App(Settings settings) : _settings(std::move(settings)) {}

App::~App()
{
    // Covers an object that goes away without OnDestroy having run. The comparison keeps an
    // ignored second instance from clearing the first one's pointers.
    if (current == this) {
        current = nullptr;
        currentSettings = nullptr;
    }
}

// Null until Awake has run and again after destruction, so callers must check it.
App* App::instance()
{
    return current;
}

// The reference leads into the current application's settings when there is one; copy the text if
// it must outlive that application.
const std::string& App::BASE_URL()
{
    return CurrentSettings().BASE_URL;
}

const std::string& App::PAYMENT_BASE_URL()
{
    return CurrentSettings().PAYMENT_BASE_URL;
}

const std::string& App::PAYMENT()
{
    return CurrentSettings().PAYMENT;
}

std::string_view App::APP_VERSION()
{
    return AppVersion();
}

void App::Awake()
{
    if (current && current != this) {
        core::Debug::LogError("a second application object is ignored");
        return;
    }
    // The platform's background loading has no priority to lower here.
    current = this;
    currentSettings = &_settings;
    // Comes ahead of the services below, so what they log already passes through the filter.
    core::Redaction::InstallLogFilter();
    engine::GameObject& object = GetGameObject();
    auto& scenes = engine::Runtime::Current().Scenes();
    // Only a root object that is not yet in the persistent scene is moved there. The application
    // has to survive the change from the loading scene to the game.
    if (!object.Parent() && &object.GetScene() != &scenes.PersistentScene())
        Object::DontDestroyOnLoad(object);
    SetupCulture(false);
    core::PlayPlatformHelper::Connect();
    core::FacebookHelper::Init();
    _jobProgress = models::NextModelManager::Init(std::make_shared<core::ControllerUpTimers>());
    // The cached texts and rules are read and offered to the hub; the change handlers that save
    // later versions are subscribed first, and what was just read is not written back.
    _cachedRulesAndTexts.Start();
    // The handler captures this, so the subscription is kept in a member and not dropped at the
    // end of Awake.
    _askForReview = core::serverEvent::AskForReviewEvent::On.Subscribe(
        [this](const core::serverEvent::AskForReviewEvent& e) { OnAskForReviewEvent(e); });
    deviceIdentifier.emplace(core::DeviceIdentifier::GenerateAndroidDeviceUniqueIdentifier());
    // The chat takes every chat message pushed from now on.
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
    // A factory in the settings takes precedence, which lets a caller supply its own client;
    // otherwise a real one is made for the base URL on the runtime's queue. The cache below is
    // chosen the same way.
    if (_settings.socketFactory)
        client = _settings.socketFactory(_settings.BASE_URL);
    else
        client = std::make_unique<engine::SocketIoClient>(engine::Runtime::Current().Queue(), _settings.BASE_URL,
            engine::SocketIoSettings{.engineIoRevision = _settings.engineIoRevision});
    std::shared_ptr<core::caching::SocketHttpCacheInterface> cache
        = _settings.cacheFactory ? _settings.cacheFactory() : core::caching::SocketHttpCache::GetCacheService();
    // The callback captures this, which is why OnDestroy shuts the connection down before anything
    // else.
    core::SocketConnection::Init(std::move(client), [this] { OnFullyInit(); }, std::move(cache));
}

void App::Update()
{
    // Promise timers advance by frame time, so they move only while frames run.
    promiseTimer.Update(engine::Runtime::Current().DeltaTime());
}

void App::OnApplicationPause(bool paused)
{
    if (!paused)
        core::FacebookHelper::OnResume();
}

void App::OnDestroy()
{
    if (current != this)
        return;
    core::SocketConnection::Shutdown();
    models::UserRequests::SetSender(nullptr);
    // The message subscription ends before the chat is released, so no handler runs against a chat
    // that is gone.
    _chatMessages.Reset();
    _chat.reset();
    _jobProgress.reset();
    current = nullptr;
    currentSettings = nullptr;
}

void App::OnFullyInit()
{
    HandlePush();
    // Runs once the interface is ready, perhaps later than this call, so it captures nothing and
    // reads the user at that moment. Without a user there is nothing to announce.
    WhenUiReady([] {
        auto user = models::Models::user();
        if (!user)
            return;
        core::IUserInterface& ui = core::UserInterface::Instance();
        if (user->numUnreadNews > 0)
            ui.ShowWindow("news");
        // Independent of the news check, so both can appear. The battles are marked read only when
        // the message's callback runs, not when it is shown.
        if (user->numUnreadBattles > 0)
            ui.AddFeedbackMessage(models::Localization::Get("feedback.battleReports.unread"),
                [] { std::make_shared<core::actions::MarkBattlesRead>()->Run(); });
    });
    // In any other scene the game is not started again. The null delegate means nobody waits for
    // the loading to finish.
    if (ActiveSceneName() == LOADING_SCENE) {
        if (auto* loading = loadingScreenController.Get())
            loading->StartGame(nullptr);
        else
            core::Debug::LogError("the loading scene has no loading screen; the game does not load");
    }
}

void App::HandlePush()
{
    // A fresh action is made for each registration reported, carrying the provider's name and the
    // id it gave.
    engine::PushServices::Instance().Init([](const std::string& providerName, const std::string& registrationId) {
        std::make_shared<core::actions::SetDevicePush>(providerName, registrationId)->Run();
    });
}

// Passes the change on to the cache of rules and texts, which holds the saving logic; the same
// goes for the localization below.
void App::OnConstantsChanged()
{
    _cachedRulesAndTexts.OnConstantsChanged();
}

void App::OnLocalizationChanged()
{
    _cachedRulesAndTexts.OnLocalizationChanged();
}

} // namespace vorlApp
