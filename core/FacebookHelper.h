#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Promise.h"

namespace vorlApp::core {

// The client's side of Facebook: starts the client, announces the application to it, and hands
// out the player's access token (logging in when needed) and payment currency. Failures reject
// the promises with the texts below; callers decide what the player sees. Main thread only.
class FacebookHelper {
public:
    // The read permissions the game asks for.
    static constexpr std::array<std::string_view, 1> SCOPE{"email"};

    static constexpr const char* FAILED_TO_INITIALIZE = "facebook - failed to initialize";
    static constexpr const char* USER_CANCELLED_LOGIN = "facebook - user cancelled login";
    static constexpr const char* NO_CURRENCY = "facebook - no currency returned by endpoint";
    static constexpr const char* CURRENCY_QUERY = "/me?fields=payment_mobile_pricepoints{user_currency}";

    // Once, at start; later calls are ignored.
    static void Init();
    // On every return of the application to the foreground, once the client is ready.
    static void OnResume();
    // The token of the current session when it is still valid (its expiry after the device's UTC
    // now) and holds every permission of SCOPE; otherwise the token of a new login.
    static engine::Promise<std::string> GetAccessToken();
    // The currency code the Graph API reports for the player, asked with the access token.
    static engine::Promise<std::string> GetCurrency();

    // Tests only (the test support's reset of the statics): as before the first Init.
    static void ResetForTests();

private:
    static inline std::optional<engine::Promise<void>> _initializedPromise;
};

} // namespace vorlApp::core
