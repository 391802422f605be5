#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AErrorScreen.h"
#include "core/ALoadingScreen.h"
#include "core/DeviceIdentifier.h"
#include "engine/async/PromiseTimer.h"
#include "engine/async/Routine.h"
#include "engine/event/Event.h"
#include "engine/net/ISocketIoClient.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/CachedRulesAndTexts.h"
#include "models/NextModelManager.h"
#include "models/chat/Chat.h"

namespace vorlApp::core::actions {
class RequestAction;
}

namespace vorlApp::core::caching {
class SocketHttpCacheInterface;
}

namespace vorlApp::core::serverEvent {
class AskForReviewEvent;
}

namespace vorlApp {

// The application singleton: the one object that lives for the whole run. It is a component on a
// root object of the loading scene that survives scene loads. It owns the configuration, the
// server clock, the culture, the request events, the shared promise timer, the wait queue of
// requests that wait for the network and the link, the error screens and the external links, and
// it runs the start-up: culture, cached rules and texts, device identity, then the server link.
class App final : public engine::Component {
public:
    static constexpr const char* LOADING_SCENE = "LoadingScreen";
    static constexpr const char* GAME_SCENE = "Game";
    static constexpr engine::TimeSpan REQUEST_TIMEOUT = std::chrono::seconds(30);
    // This build presents itself to the server as the Android variant: its platform code and its
    // store link.
    static constexpr int PLATFORM = 11;
    static constexpr const char* APPLICATION_IDENTIFIER = "app.vorl.client";
    static constexpr const char* LANGUAGE_KEY = "language";
    // The position of the chosen language in the settings' list, beside LANGUAGE_KEY.
    static constexpr const char* LANGUAGE_INDEX_KEY = "languageIndex";
    // The operator's number of this game, which its support page's address carries.
    static constexpr int PRODUCT_ID = 12;

    using WaitForNetworkDelegate = std::function<void()>;
    using SocketFactory = std::function<std::unique_ptr<engine::ISocketIoClient>(const std::string& baseUrl)>;
    using CacheFactory = std::function<std::shared_ptr<core::caching::SocketHttpCacheInterface>()>;

    struct Settings {
        // The game server's base address; the link opens "socket.io/" below it.
        std::string BASE_URL = "http://127.0.0.1:3000/";
        // The web payment endpoint (read by the web payment controller only).
        std::string PAYMENT_BASE_URL = "http://127.0.0.1:3000/payment/";
        // The payment road of the shop: "store" (the app store) or "web" (the canvas dialog).
        std::string PAYMENT = "store";
        // Web addresses by key ("help", "terms_de", ...); DefaultExternalLinks() unless set.
        std::map<std::string, std::string, std::less<>> externalLinks = DefaultExternalLinks();
        // Makes the link's socket; by default the real client with this Engine.IO revision.
        SocketFactory socketFactory;
        int engineIoRevision = 3;
        // Makes the response cache; by default the one in the data folder.
        CacheFactory cacheFactory;
    };

    static std::map<std::string, std::string, std::less<>> DefaultExternalLinks();

    explicit App(Settings settings);
    ~App() override;

    // The application object, or null before it is created and after it is gone.
    static App* instance();

    static const std::string& BASE_URL();
    static const std::string& PAYMENT_BASE_URL();
    static const std::string& PAYMENT();
    static std::string_view APP_VERSION();

    // The server's clock: the device's UTC time plus the offset the answers measured.
    static engine::DateTime ServerNow();
    static engine::TimeSpan ServerTimeDelta();
    static void SetServerTimeDelta(engine::TimeSpan delta);
    // The device's UTC clock; tests install a manual clock. Null restores the system clock.
    static void SetDeviceClock(std::shared_ptr<const engine::IClock> clock);
    static const engine::IClock& DeviceClock();

    // The player's culture, fixed for the run once SetupCulture has picked it ("en-US" until
    // then). It names the language of the texts; numbers and dates follow the thread's culture
    // (engine::Culture::Current), which stays "en-US" until the store is ready.
    static const engine::Culture& Culture();
    // Sets it without the rest of the set-up (tests of code that reads it).
    static void SetCulture(const engine::Culture& culture);
    // Picks the player's culture; the thread formats with it only once the store is ready, with
    // "en-US" until then.
    void SetupCulture(bool paymentReady);
    // The culture of the stored language; a missing language is taken from the system and
    // stored, one that is none of the five is deleted and taken from the system.
    static const engine::Culture& GetCulture();
    // "de", "es", "fr" or "it" for those system languages, else "en".
    static std::string GetLanguage();
    // Stores GetLanguage() under "language" and returns it.
    static std::string SetLanguage();
    static void ChangeThreadCulture(const engine::Culture& culture);

    // Raised once for every request, when it is handed to the link or parked until the link is
    // ready, and once when its handling ends.
    static inline engine::Event<> OnStartRequest{"App.OnStartRequest"};
    static inline engine::Event<> OnEndRequest{"App.OnEndRequest"};
    static void EndRequestEvent();

    // The timer of every timed promise, advanced by the frame time every frame.
    static inline engine::PromiseTimer promiseTimer;

    // Sends the request, or parks it until the network is reachable and the link ready ("initApp"
    // never waits). A send that fails ends the request and is reported as "SendRequest".
    static void SendSocketRequest(std::shared_ptr<core::actions::RequestAction> action);
    static void AddActionToWaitForNetworkAndSocketQueue(WaitForNetworkDelegate callback);
    std::size_t WaitingForNetworkCount() const { return _networkActionQueue.size(); }

    // Reports a failure of the client's own request handling to the server with
    // "reportClientError"; secrets are redacted, and a failing report is never reported again.
    static void ReportClientError(std::string_view error, const std::exception& exception,
        const core::actions::RequestAction& action, std::string_view rawJson);

    // Runs the handler once the game's UI root reports that it is initialised (at once when it is).
    static void WhenUiReady(std::function<void()> handler);

    void ShowNetworkNotReachable();
    void HideNetworkNotReachable();
    void ShowInternalJsonError();
    void ShowBlockedScreen();
    void ShowUpdateScreen();
    // Opens the link stored under the key; an unknown key opens nothing. When the desktop has no
    // program to open it, a dialog shows the address (its texts from the table, else these).
    void OpenExternalSite(std::string_view type);
    void OpenStore();
    static constexpr const char* LINK_TITLE_KEY = "externalLink.title";
    static constexpr const char* LINK_TITLE = "Open in your browser";
    static constexpr const char* LINK_TEXT_KEY = "externalLink.text";
    // {} and the placeholder "url" stand for the address.
    static constexpr const char* LINK_TEXT = "No browser could be started here. Open this address in yours:\n{}";
    void OnAskForReviewEvent(const core::serverEvent::AskForReviewEvent& e);
    // Save the rules and the texts to their files when they arrive with a higher version.
    void OnConstantsChanged();
    void OnLocalizationChanged();
    void HandlePush();

    // The name of the active scene.
    static std::string ActiveSceneName();

    // Set by the loading scene.
    engine::WeakRef<core::ALoadingScreen> loadingScreenController;
    engine::WeakRef<core::AErrorScreen> errorController;
    // Computed at creation; "initApp" reads it.
    std::optional<core::DeviceIdentifier> deviceIdentifier;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A return to the foreground announces the application to Facebook again.
    void OnApplicationPause(bool paused) override;

private:
    // Whether the request's start was raised already (it waited for the link).
    enum class Announced { No, Yes };
    static void Send(std::shared_ptr<core::actions::RequestAction> action, Announced announced);
    void OnFullyInit();
    engine::Routine WaitForNetworkAndSocket();
    void OpenUrl(const std::string& url);

    Settings _settings;
    std::vector<WaitForNetworkDelegate> _networkActionQueue;
    bool _waitRoutineRunning = false;
    models::CachedRulesAndTexts _cachedRulesAndTexts;
    std::unique_ptr<models::NextModelManager> _jobProgress;
    std::unique_ptr<models::chat::Chat> _chat;
    engine::Subscription _askForReview;
    engine::Subscription _chatMessages;
};

} // namespace vorlApp
