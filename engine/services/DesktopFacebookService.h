#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/services/IFacebookService.h"

namespace engine {

class MainThreadQueue;

// Facebook on a desktop, played from a script: whether the client initialises, whether the player
// is logged in already, the token the pretend login hands out (with its expiry and permissions), a
// refused login, the payment currency the Graph API reports (none: an answer without it), and how
// the payment dialog and the app request end; both dialogs are logged with what they show.
// Without a script the client does not initialise.
class DesktopFacebookService final : public IFacebookService {
public:
    // The Graph query the game sends for the player's currency; every other query fails.
    static constexpr const char* CURRENCY_QUERY = "/me?fields=payment_mobile_pricepoints{user_currency}";

    enum class DialogOutcome { Done, Cancelled, Failed };

    struct Script {
        bool initializes = false;
        bool loggedIn = false;
        // The token of the session and of a login; a login without one is cancelled.
        std::optional<AccessToken> token;
        bool refusesLogin = false;
        std::optional<std::string> currency;
        // How the canvas payment dialog and the app request end.
        DialogOutcome payOutcome = DialogOutcome::Done;
        DialogOutcome appRequestOutcome = DialogOutcome::Done;
        // Whether a services script set this up; without one, the client does not initialise and
        // nothing is logged about it.
        bool scripted = false;
    };

    // Answers go through `queue` (the next frame); without one they are handed back at once.
    DesktopFacebookService();
    explicit DesktopFacebookService(Script script, MainThreadQueue* queue = nullptr);

    void Init(InitHandler onInitialized) override;
    bool IsInitialized() const override { return _state->initialized; }
    void ActivateApp() override;
    bool IsLoggedIn() const override;
    std::optional<AccessToken> CurrentAccessToken() const override;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler onDone) override;
    void GraphGet(const std::string& query, const std::map<std::string, std::string>& formData,
        GraphHandler onDone) override;
    void CanvasPay(const std::string& productUrl, const std::string& action, int quantity, DialogHandler onDone) override;
    void AppRequest(const std::string& message, const std::string& title, const std::string& data,
        DialogHandler onDone) override;

private:
    void Deliver(std::function<void()> work);

    // Shared with the queued answers, which may run after the service has been replaced.
    struct State {
        Script script;
        bool initialized = false;
        bool loggedIn = false;
    };

    std::shared_ptr<State> _state;
    MainThreadQueue* _queue;
};

} // namespace engine
