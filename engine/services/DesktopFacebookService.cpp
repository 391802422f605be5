/*
 * Imitates the Facebook client from a script, without any network. Requests with a callback wrap
 * their work in Deliver, which queues it or runs it on the spot. The work acts on a shared State
 * holding the script and the login and initialization flags, so a login delivered earlier decides
 * what later token and graph calls answer.
 */
#include "engine/services/DesktopFacebookService.h"

#include <algorithm>

#include "engine/async/MainThreadQueue.h"
#include "engine/codec/Json.h"
#include "engine/platform/Log.h"

namespace engine {

DesktopFacebookService::DesktopFacebookService() : DesktopFacebookService(Script{}) {}

DesktopFacebookService::DesktopFacebookService(Script script, MainThreadQueue* queue)
    : _state(std::make_shared<State>(State{.script = std::move(script)})), _queue(queue)
{
    // Being logged in implies having a token, which GraphGet relies on; a script that claims a
    // login without one starts logged out.
    _state->loggedIn = _state->script.loggedIn && _state->script.token;
}

void DesktopFacebookService::Init(InitHandler onInitialized)
{
    // The closure shares ownership of the state instead of capturing this, so queued work can
    // outlive the service.
    Deliver([state = _state, onInitialized = std::move(onInitialized)] {
        state->initialized = state->script.initializes;
        if (state->script.scripted)
            Log::Info(state->initialized ? "facebook: the scripted client initialises" : "facebook: the scripted client does not initialise");
        if (onInitialized)
            onInitialized();
    });
}

void DesktopFacebookService::ActivateApp()
{
    Log::Info("facebook: app activation");
}

bool DesktopFacebookService::IsLoggedIn() const
{
    return _state->loggedIn;
}

std::optional<IFacebookService::AccessToken> DesktopFacebookService::CurrentAccessToken() const
{
    if (!_state->loggedIn)
        return std::nullopt;
    return _state->script.token;
}

void DesktopFacebookService::LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler onDone)
{
    Deliver([state = _state, permissions, onDone = std::move(onDone)] {
        LoginResult result;
        // Without a token there is nothing to grant, so the login ends as cancelled, just like a
        // scripted refusal.
        if (state->script.refusesLogin || !state->script.token) {
            result.cancelled = true;
            Log::Info("facebook: the scripted login is refused");
        } else {
            // A login grants what it asked for.
            AccessToken& token = *state->script.token;
            // Added to the script's own token, so the grants persist for later calls. Holding "a"
            // and asking for "a" and "b" leaves "a", "b" with no duplicate.
            for (const std::string& permission : permissions)
                if (std::find(token.permissions.begin(), token.permissions.end(), permission) == token.permissions.end())
                    token.permissions.push_back(permission);
            state->loggedIn = true;
            result.accessToken = token;
            Log::Info("facebook: the scripted login succeeds");
        }
        if (onDone)
            onDone(result);
    });
}

void DesktopFacebookService::GraphGet(const std::string& query, const std::map<std::string, std::string>& formData,
    GraphHandler onDone)
{
    Deliver([state = _state, query, formData, onDone = std::move(onDone)] {
        GraphResult result;
        auto presented = formData.find("accessToken");
        // The order matters: the login test comes before the token is dereferenced, and the end
        // test before the form entry is read.
        if (!state->loggedIn || presented == formData.end() || presented->second != state->script.token->tokenString)
            result.error = "not logged in";
        else if (query != CURRENCY_QUERY)
            result.error = "unsupported query";
        else {
            // The outer object is present even when the script has no currency; only user_currency
            // is then left out.
            Json answer = {{"payment_mobile_pricepoints", Json::object()}};
            if (state->script.currency)
                answer["payment_mobile_pricepoints"]["user_currency"] = *state->script.currency;
            result.rawResult = Dump(answer);
        }
        if (onDone)
            onDone(result);
    });
}

namespace {

// Maps a scripted outcome to a dialog result. Anything but Cancelled or Failed comes back neither
// cancelled nor with an error set here.
IFacebookService::DialogResult Ending(DesktopFacebookService::DialogOutcome outcome)
{
    IFacebookService::DialogResult result;
    result.cancelled = outcome == DesktopFacebookService::DialogOutcome::Cancelled;
    if (outcome == DesktopFacebookService::DialogOutcome::Failed)
        result.error = "the scripted dialog fails";
    return result;
}

} // namespace

void DesktopFacebookService::CanvasPay(const std::string& productUrl, const std::string& action, int quantity, DialogHandler onDone)
{
    // Logged at the call itself, while the outcome is read from the state only at delivery.
    Log::Info("facebook: the pay dialog opens for " + productUrl + " (" + action + ", quantity " + std::to_string(quantity) + ")");
    Deliver([state = _state, onDone = std::move(onDone)] {
        if (onDone)
            onDone(Ending(state->script.payOutcome));
    });
}

void DesktopFacebookService::AppRequest(const std::string& message, const std::string& title, const std::string&,
    DialogHandler onDone)
{
    Log::Info("facebook: the app request dialog opens: \"" + title + "\": \"" + message + "\"");
    Deliver([state = _state, onDone = std::move(onDone)] {
        if (onDone)
            onDone(Ending(state->script.appRequestOutcome));
    });
}

// Without a queue the work runs inside the call, so a caller's handler fires before the request
// returns and must cope with that. The queue is held by plain pointer and has to stay valid while
// requests are made.
void DesktopFacebookService::Deliver(std::function<void()> work)
{
    if (_queue)
        _queue->Post(std::move(work));
    else
        work();
}

} // namespace engine
