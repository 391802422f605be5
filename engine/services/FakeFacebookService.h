/*
 * Plays a Facebook client whose slow answers the test triggers by hand. Init,
 * LogInWithReadPermissions and GraphGet record the call and park its handler in a queue of its own
 * kind; the matching Complete method updates the state, then empties that queue into the handlers
 * in call order. The two dialogs skip the queues and answer within the call.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/IFacebookService.h"

namespace engine {

// A Facebook client for tests: it records every call and keeps initialisation, logins and Graph
// requests waiting until the test answers them.
class FakeFacebookService final : public IFacebookService {
public:
    struct GraphCall {
        std::string query;
        std::map<std::string, std::string> formData;
    };

    // The session the player has before any login.
    bool loggedIn = false;
    std::optional<AccessToken> token;

    int initCalls = 0;
    int activations = 0;
    std::vector<std::vector<std::string>> logins;
    std::vector<GraphCall> graphCalls;
    struct PayCall {
        std::string productUrl;
        std::string action;
        int quantity = 0;
    };
    struct AppRequestCall {
        std::string message;
        std::string title;
        std::string data;
    };
    std::vector<PayCall> payments;
    std::vector<AppRequestCall> appRequests;

    // IsInitialized() stays as it was until CompleteInit, even though the call is already counted.
    void Init(InitHandler onInitialized) override
    {
        ++initCalls;
        _inits.push_back(std::move(onInitialized));
    }
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { ++activations; }
    bool IsLoggedIn() const override { return loggedIn; }
    std::optional<AccessToken> CurrentAccessToken() const override { return token; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginHandler onDone) override
    {
        logins.push_back(permissions);
        _logins.push_back(std::move(onDone));
    }
    void GraphGet(const std::string& query, const std::map<std::string, std::string>& formData, GraphHandler onDone) override
    {
        graphCalls.push_back({query, formData});
        _graphs.push_back(std::move(onDone));
    }

    void CanvasPay(const std::string& productUrl, const std::string& action, int quantity, DialogHandler onDone) override
    {
        payments.push_back({productUrl, action, quantity});
        // The default result means success: not cancelled, with an empty error and an empty raw
        // answer.
        if (onDone)
            onDone({});
    }
    void AppRequest(const std::string& message, const std::string& title, const std::string& data, DialogHandler onDone) override
    {
        appRequests.push_back({message, title, data});
        if (onDone)
            onDone({});
    }

    void CompleteInit(bool initialized)
    {
        // Set before the handlers run, because a handler learns the outcome only by asking
        // IsInitialized().
        _initialized = initialized;
        // The exchange empties the queue first, so a handler that calls Init again waits for the
        // next CompleteInit instead of growing the vector being walked.
        for (auto& handler : std::exchange(_inits, {}))
            if (handler)
                handler();
    }
    // Ends every waiting login; one that brings a token logs the player in with it.
    void CompleteLogin(const LoginResult& result)
    {
        // The session changes before the handlers run, so they already see the new token. A result
        // without a token, cancelled or failed, leaves an earlier session untouched.
        if (result.accessToken) {
            loggedIn = true;
            token = result.accessToken;
        }
        for (auto& handler : std::exchange(_logins, {}))
            if (handler)
                handler(result);
    }
    // One result answers every waiting request, whatever its query; to give two requests different
    // answers, complete the first before the second is made.
    void CompleteGraph(const GraphResult& result)
    {
        for (auto& handler : std::exchange(_graphs, {}))
            if (handler)
                handler(result);
    }

private:
    bool _initialized = false;
    std::vector<InitHandler> _inits;
    std::vector<LoginHandler> _logins;
    std::vector<GraphHandler> _graphs;
};

} // namespace engine
