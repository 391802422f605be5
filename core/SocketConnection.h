#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/TimerController.h"
#include "core/actions/RequestAction.h"
#include "engine/net/ISocketIoClient.h"
#include "models/ChangeSubscription.h"

namespace vorlApp::core {

class IHttpSocketResponseHandler;

namespace caching {
class SocketHttpCacheInterface;
}

// The one link to the game server: requests go out as "httpRequest" envelopes
// {requestID, method, headers, fields} and come back as "httpResponse" {requestID, statusCode,
// headers, response (base64 of the gzipped body)}; the server pushes "serverEvents" batches.
// The link numbers requests from 1, adds the client's model versions to every request but GETs,
// answers fresh GETs from the response cache, times requests out after REQUEST_TIMEOUT of server
// time, and sends "initApp" on every connect. It follows the player's "chat_global" setting
// (Settings::CHAT_GLOBAL) with "joinRoom"/"leaveRoom" "global". Main thread only.
class SocketConnection {
public:
    using FullyInitDelegate = std::function<void()>;

    // How the link's openings went, for the program around the client: a run that never got a
    // session has to say why.
    struct Opening {
        // How often the socket opened.
        int connects = 0;
        // "initApp" went out on the current connection and neither succeeded nor failed yet.
        bool initAppWaiting = false;
        // How the last "initApp" failed, in words for a person; "" once one succeeded.
        std::string initAppFailure;
        // Why the link last dropped ("io server disconnect": the server closed the session); ""
        // when it never did.
        std::string lastDrop;
    };

    // Creates the link over `client` (which connects by itself) and makes it the instance; a
    // previous link is closed first. onFullyInit runs once, at the first "initApp" that succeeds.
    static void Init(std::unique_ptr<engine::ISocketIoClient> client, FullyInitDelegate onFullyInit,
        std::shared_ptr<caching::SocketHttpCacheInterface> cache);
    // Closes the link and its client and forgets them; waiting requests end with nothing more.
    static void Shutdown();
    static SocketConnection* Instance() { return _instance.get(); }

    // The socket is open and "initApp" succeeded on it.
    static bool IsConnected();
    // The link is known to be down: it dropped, or an attempt to open it failed, and no "initApp"
    // has succeeded since. Not while the first opening is still under way: the player is told
    // only once the server could not be reached.
    static bool IsDown();
    // Asks for an opening now when the socket is closed.
    static void Reconnect();
    // Sends the request; throws when it cannot (no link, a field added twice), having left no trace
    // of it: its time-out and waiting entry are gone. Only the application calls it.
    static void SendHttpRequest(std::shared_ptr<actions::RequestAction> action,
        std::shared_ptr<IHttpSocketResponseHandler> httpResponseDelegate);

    void JoinGlobal();
    void LeaveGlobal();
    void OnChatGlobalChanged(bool isEnabled);

    engine::ISocketIoClient& Client() { return *_manager; }
    const engine::ISocketIoClient& Client() const { return *_manager; }
    const Opening& GetOpening() const { return _opening; }
    std::size_t WaitingCount() const { return _waitingRequests.size(); }
    std::int32_t LastRequestID() const { return _lastRequestID; }

    ~SocketConnection();
    SocketConnection(const SocketConnection&) = delete;
    SocketConnection& operator=(const SocketConnection&) = delete;

private:
    struct RequestInfo {
        std::shared_ptr<actions::RequestAction> cacheable;
        std::shared_ptr<IHttpSocketResponseHandler> responseDelegate;
        TimerHandle timeOutTimer;
    };

    SocketConnection(std::unique_ptr<engine::ISocketIoClient> client, FullyInitDelegate onFullyInit,
        std::shared_ptr<caching::SocketHttpCacheInterface> cache);

    void DoSendHttpRequest(const std::shared_ptr<actions::RequestAction>& action,
        const std::shared_ptr<IHttpSocketResponseHandler>& handler);
    void AddModelVersions(actions::RequestAction& action) const;
    void OnConnect();
    void OnDisconnect(const std::string& reason);
    void OnHttpResponse(const std::string& packetPayload);
    void OnServerEvents(const std::string& packetPayload);
    void OnTimeout(std::int32_t requestID);
    void FollowChatSetting();

    static inline std::unique_ptr<SocketConnection> _instance;

    // Expires with the link, for callbacks of requests that may outlive it.
    std::shared_ptr<void> _life = std::make_shared<int>(0);

    std::unique_ptr<engine::ISocketIoClient> _manager;
    std::shared_ptr<caching::SocketHttpCacheInterface> _cache;
    std::map<std::int32_t, RequestInfo> _waitingRequests;
    std::int32_t _lastRequestID = 0;
    bool _initAppCompleted = false;
    // Since the last "initApp" that succeeded: the link dropped, or the client's error of a failed
    // attempt differs from the one it had then (the client keeps its last error after a connect).
    bool _droppedSinceReady = false;
    std::string _errorWhenReady;
    Opening _opening;
    bool _inGlobal = true;
    FullyInitDelegate _onFullyInit;
    models::ChangeSubscription _chatSetting;
};

} // namespace vorlApp::core
