#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Time.h"

namespace engine {

// Facebook's client services as the game uses them: initialisation, app activation, login with
// read permissions and Graph requests. Callbacks run on the main thread. Access tokens are
// secrets: never log them.
class IFacebookService {
public:
    struct AccessToken {
        std::string tokenString;
        // UTC.
        DateTime expirationTime{};
        std::vector<std::string> permissions;
    };
    struct LoginResult {
        // The token of the login; none when it was cancelled or failed.
        std::optional<AccessToken> accessToken;
        bool cancelled = false;
        std::string error;
    };
    struct GraphResult {
        // The answer's text as it came.
        std::string rawResult;
        // Why the request failed; "" when it did not.
        std::string error;
    };
    struct DialogResult {
        bool cancelled = false;
        // Why the dialog failed; "" when it did not.
        std::string error;
        // The answer's text as it came.
        std::string rawResult;
    };
    using InitHandler = std::function<void()>;
    using DialogHandler = std::function<void(const DialogResult&)>;
    using LoginHandler = std::function<void(const LoginResult&)>;
    using GraphHandler = std::function<void(const GraphResult&)>;

    virtual ~IFacebookService() = default;

    // `onInitialized` runs once the client has tried; IsInitialized() then tells how it went.
    virtual void Init(InitHandler onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    // Tells Facebook that the application is in use (at start and on every return to it).
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler onDone) = 0;
    // A Graph API GET of `query` ("/me?fields=...") with form fields.
    virtual void GraphGet(const std::string& query, const std::map<std::string, std::string>& formData,
        GraphHandler onDone) = 0;
    // The canvas payment dialog for the product page at `productUrl`.
    virtual void CanvasPay(const std::string& productUrl, const std::string& action, int quantity, DialogHandler onDone) = 0;
    // An app request to friends the player picks in Facebook's own dialog.
    virtual void AppRequest(const std::string& message, const std::string& title, const std::string& data,
        DialogHandler onDone) = 0;
};

// The process-wide Facebook client. Until the application installs one, a desktop client that
// does not initialise.
class FacebookServices {
public:
    static IFacebookService& Instance();
    // Replaces the process-wide client (tests install a fake); returns the previous one.
    static std::shared_ptr<IFacebookService> SetInstance(std::shared_ptr<IFacebookService> service);
};

} // namespace engine
