/*
 * Starts the Facebook client and turns its callbacks into promises. Init stores one promise that
 * the service's callback settles; OnResume and GetAccessToken look at it, and GetCurrency chains
 * on GetAccessToken, so a failed start or login reaches the caller as a rejection before a Graph
 * request is sent. Init has to come first: without it GetAccessToken rejects at once and OnResume
 * does nothing.
 */
#include "core/FacebookHelper.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "base/Debug.h"
#include "core/App.h"
#include "engine/codec/Json.h"
#include "engine/services/IFacebookService.h"

namespace vorlApp::core {
namespace {

engine::IFacebookService& Service()
{
    return engine::FacebookServices::Instance();
}

std::vector<std::string> Scope()
{
    return {FacebookHelper::SCOPE.begin(), FacebookHelper::SCOPE.end()};
}

// Extra permissions do no harm, but a token without "email" leads GetAccessToken to a new login
// even before it expires.
bool HoldsScope(const engine::IFacebookService::AccessToken& token)
{
    return std::all_of(FacebookHelper::SCOPE.begin(), FacebookHelper::SCOPE.end(), [&](std::string_view permission) {
        return std::find(token.permissions.begin(), token.permissions.end(), permission) != token.permissions.end();
    });
}

// The currency code in a Graph answer; throws with a reason that never quotes the answer.
std::string ReadCurrency(const engine::IFacebookService::GraphResult& result)
{
    if (!result.error.empty())
        throw std::runtime_error("the Graph request failed: " + result.error);
    auto json = engine::ParseJson(result.rawResult);
    if (!json)
        throw std::runtime_error("the answer is not JSON: " + json.Error());
    const engine::Json& answer = *json;
    // An answer that is no object, such as a list, is given end() and so ends in the same error as
    // a missing member.
    auto pricepoints = answer.is_object() ? answer.find("payment_mobile_pricepoints") : answer.end();
    if (pricepoints == answer.end() || !pricepoints->is_object())
        throw std::runtime_error("the answer has no payment_mobile_pricepoints");
    auto currency = pricepoints->find("user_currency");
    if (currency == pricepoints->end() || !currency->is_string())
        throw std::runtime_error("payment_mobile_pricepoints.user_currency is missing or not a text");
    return currency->get<std::string>();
}

} // namespace

void FacebookHelper::Init()
{
    if (_initializedPromise) {
        Debug::LogWarning("FacebookHelper.Init() runs once; a second call is ignored");
        return;
    }
    engine::Promise<void> initialized;
    // Stored before the service is called, so that a callback running at once, or a second Init,
    // already finds it.
    _initializedPromise = initialized;
    // Callers that come later see the rejection through their own chains.
    initialized.Catch([](std::exception_ptr) { Debug::Log("facebook: the client did not initialise"); });
    Service().Init([initialized]() mutable {
        // Once the promise is settled, a further callback changes nothing and does not announce
        // the application again.
        if (!initialized.IsPending())
            return;
        if (Service().IsInitialized()) {
            Service().ActivateApp();
            initialized.Resolve();
        } else {
            initialized.Reject(std::runtime_error(FAILED_TO_INITIALIZE));
        }
    });
}

void FacebookHelper::OnResume()
{
    // While the start is still pending nothing is announced here; the callback in Init does it on
    // success.
    if (_initializedPromise && _initializedPromise->IsResolved())
        Service().ActivateApp();
}

engine::Promise<std::string> FacebookHelper::GetAccessToken()
{
    if (!_initializedPromise)
        return engine::Promise<std::string>::Rejected(std::runtime_error(FAILED_TO_INITIALIZE));
    // Callers that arrive during the start wait on the same promise; a failed start skips this
    // step and passes its rejection on.
    return _initializedPromise->Then([]() -> engine::Promise<std::string> {
        engine::IFacebookService& facebook = Service();
        auto token = facebook.CurrentAccessToken();
        // An expiry equal to the present moment already counts as expired.
        if (facebook.IsLoggedIn() && token && token->expirationTime > App::DeviceClock().UtcNow() && HoldsScope(*token))
            return engine::Promise<std::string>::Resolved(token->tokenString);
        engine::Promise<std::string> answer;
        facebook.LogInWithReadPermissions(Scope(), [answer](const engine::IFacebookService::LoginResult& result) mutable {
            // A login that ends without a session or without a token is rejected as cancelled,
            // whatever the cause.
            if (Service().IsLoggedIn() && result.accessToken)
                answer.Resolve(result.accessToken->tokenString);
            else
                answer.Reject(std::runtime_error(USER_CANCELLED_LOGIN));
        });
        return answer;
    });
}

engine::Promise<std::string> FacebookHelper::GetCurrency()
{
    return GetAccessToken().Then([](const std::string& token) {
        engine::Promise<std::string> answer;
        Service().GraphGet(CURRENCY_QUERY, {{"accessToken", token}},
            [answer](const engine::IFacebookService::GraphResult& result) mutable {
                // An exception leaving this callback would keep the promise pending for good, so
                // each fault ReadCurrency finds becomes a rejection with the one text NO_CURRENCY.
                try {
                    answer.Resolve(ReadCurrency(result));
                } catch (const std::exception& e) {
                    Debug::LogException(std::string("GetCurrency() failed - result = ") + result.rawResult, e);
                    answer.Reject(std::runtime_error(NO_CURRENCY));
                }
            });
        return answer;
    });
}

void FacebookHelper::ResetForTests()
{
    // An empty optional is also what lets Init run again.
    _initializedPromise.reset();
}

} // namespace vorlApp::core
