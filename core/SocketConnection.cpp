#include "core/SocketConnection.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "base/Errors.h"
#include "core/App.h"
#include "core/HttpSocketResponse.h"
#include "core/IHttpSocketResponseHandler.h"
#include "core/TimerController.h"
#include "core/UserInterface.h"
#include "core/actions/AbstractUpdate.h"
#include "core/actions/HttpMethod.h"
#include "core/actions/InitApp.h"
#include "core/caching/SocketHttpCacheDummy.h"
#include "core/caching/SocketHttpCacheInterface.h"
#include "core/serverEvent/IServerEvent.h"
#include "engine/codec/Json.h"
#include "models/All.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Payment.h"
#include "models/ServerModels.h"
#include "models/Settings.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"

namespace vorlApp::core {
namespace {

constexpr const char* GLOBAL_ROOM = "\"global\"";

// The pairs as a JSON object of strings, in their order.
void AppendObject(std::string& out, const actions::FieldMap& pairs)
{
    out += '{';
    for (const auto& [name, value] : pairs) {
        if (out.back() != '{')
            out += ',';
        engine::AppendJsonString(out, name);
        out += ':';
        engine::AppendJsonString(out, value);
    }
    out += '}';
}

template<class T>
std::string VersionOf(const std::shared_ptr<const T>& model)
{
    return std::to_string(model ? model->version : -1);
}

} // namespace

SocketConnection::SocketConnection(std::unique_ptr<engine::ISocketIoClient> client, FullyInitDelegate onFullyInit,
    std::shared_ptr<caching::SocketHttpCacheInterface> cache)
    : _manager(std::move(client))
    , _cache(cache ? std::move(cache) : std::make_shared<caching::SocketHttpCacheDummy>())
    , _onFullyInit(std::move(onFullyInit))
{
    if (!_manager)
        throw ArgumentNullException("client");
    // The link owns its client, and the client's callbacks end with it (see the destructor).
    _manager->OnConnect([this] { OnConnect(); });
    _manager->OnDisconnect([this](const std::string& reason) { OnDisconnect(reason); });
    _manager->On("serverEvents", [this](const std::string& payload) { OnServerEvents(payload); });
    _manager->On("httpResponse", [this](const std::string& payload) { OnHttpResponse(payload); });
    FollowChatSetting();
}

SocketConnection::~SocketConnection()
{
    // Closing may still call back; the handlers go first. The waiting requests' time-outs go with
    // their entries.
    _manager->OnConnect({});
    _manager->OnDisconnect({});
    _manager->On("serverEvents", {});
    _manager->On("httpResponse", {});
    _manager->Close();
}

void SocketConnection::Init(std::unique_ptr<engine::ISocketIoClient> client, FullyInitDelegate onFullyInit,
    std::shared_ptr<caching::SocketHttpCacheInterface> cache)
{
    Shutdown();
    _instance.reset(new SocketConnection(std::move(client), std::move(onFullyInit), std::move(cache)));
}

void SocketConnection::Shutdown()
{
    // Moved out first: whatever the closing link still runs finds no instance.
    std::unique_ptr<SocketConnection> link = std::move(_instance);
}

bool SocketConnection::IsConnected()
{
    return _instance && _instance->_manager->IsOpen() && _instance->_initAppCompleted;
}

bool SocketConnection::IsDown()
{
    if (!_instance || IsConnected())
        return false;
    return _instance->_droppedSinceReady || _instance->_manager->LastError() != _instance->_errorWhenReady;
}

void SocketConnection::Reconnect()
{
    if (_instance && !_instance->_manager->IsOpen())
        _instance->_manager->Reconnect();
}

void SocketConnection::SendHttpRequest(std::shared_ptr<actions::RequestAction> action,
    std::shared_ptr<IHttpSocketResponseHandler> httpResponseDelegate)
{
    if (!_instance)
        throw InvalidOperationException("no server link");
    _instance->DoSendHttpRequest(action, httpResponseDelegate);
}

void SocketConnection::AddModelVersions(actions::RequestAction& action) const
{
    models::ForEachServerModel([&action](const auto& model) {
        using Model = std::decay_t<decltype(model)>;
        switch (model.versionSent) {
        case Model::VersionSent::Current:
            action.AddField(model.versionField, VersionOf(Model::Type::instance()));
            break;
        case Model::VersionSent::Unknown:
            action.AddField(model.versionField, "-1");
            break;
        case Model::VersionSent::None:
            break;
        }
    });
}

void SocketConnection::DoSendHttpRequest(const std::shared_ptr<actions::RequestAction>& action,
    const std::shared_ptr<IHttpSocketResponseHandler>& handler)
{
    std::int32_t id = ++_lastRequestID;
    if (&action->GetHttpMethod() != &actions::HttpMethod::Get)
        AddModelVersions(*action);

    std::shared_ptr<const caching::SocketHttpCacheEntity> entity = _cache->TryGetCacheEntity(*action);
    if (entity && entity->expires() > App::DeviceClock().UtcNow()) {
        if (auto stored = entity->GetResponse()) {
            // A stored answer must not move the server clock.
            stored->SetServerIn(std::nullopt);
            stored->SetServerOut(std::nullopt);
            handler->OnResponse(*stored);
            return;
        }
        Debug::LogWarning(fmt::format("request {}: the stored answer cannot be read; it is dropped and the server asked", id));
        _cache->Remove(*action);
        entity.reset();
    }

    // The time-out's handle lives in the waiting entry, so it goes with the link.
    TimerHandle timer = TimerController::RegisterTimer(App::ServerNow() + App::REQUEST_TIMEOUT, [this, id] { OnTimeout(id); });
    try {
        if (entity && !entity->etag().empty())
            action->AddHeader("if-none-match", entity->etag());
        _waitingRequests.insert_or_assign(id, RequestInfo{action, handler, std::move(timer)});

        // Written as text: building a JSON value to write it took more of a request's time on the
        // main thread than anything else it does there.
        std::string envelope = fmt::format("{{\"requestID\":{},\"method\":", id);
        engine::AppendJsonString(envelope, action->GetHttpMethod().Name());
        envelope += ",\"headers\":";
        AppendObject(envelope, action->GetHeaders());
        envelope += ",\"fields\":";
        AppendObject(envelope, action->GetFields());
        envelope += '}';
        // The argument is one JSON text holding the envelope's JSON text.
        std::string argument;
        engine::AppendJsonString(argument, envelope);
        _manager->Emit("httpRequest", argument);
    } catch (...) {
        // Whichever holds the time-out now (the entry or the local handle) deregisters it.
        _waitingRequests.erase(id);
        throw;
    }
}

void SocketConnection::OnTimeout(std::int32_t requestID)
{
    auto found = _waitingRequests.find(requestID);
    if (found == _waitingRequests.end())
        return;
    RequestInfo info = std::move(found->second);
    _waitingRequests.erase(found);
    Debug::LogWarning(fmt::format("request {} timed out", requestID));
    info.responseDelegate->OnTimeout();
}

void SocketConnection::OnHttpResponse(const std::string& packetPayload)
{
    auto parsed = HttpSocketResponse::Parse(packetPayload);
    if (!parsed) {
        // The payload is not quoted: answers carry login tokens.
        Debug::LogError(fmt::format("an answer of {} bytes cannot be read: {}", packetPayload.size(), parsed.Error()));
        // When it still names a waiting request, that request ends now as an unreadable answer
        // rather than by its time-out.
        auto json = engine::ParseJson(packetPayload);
        auto id = json ? engine::ReadOptional<std::int32_t>(*json, "requestID") : std::nullopt;
        if (auto found = id ? _waitingRequests.find(*id) : _waitingRequests.end(); found != _waitingRequests.end()) {
            RequestInfo info = std::move(found->second);
            _waitingRequests.erase(found);
            info.timeOutTimer.Reset();
            info.responseDelegate->OnUnusableResponse(engine::CodecError(parsed.Error()));
        }
        return;
    }
    HttpSocketResponse response = std::move(*parsed);

    auto found = _waitingRequests.find(response.requestID);
    if (found == _waitingRequests.end()) {
        Debug::LogWarning(fmt::format("received a timed out request {}", response.requestID));
        return;
    }
    RequestInfo info = std::move(found->second);
    _waitingRequests.erase(found);
    info.timeOutTimer.Reset();

    if (response.statusCode != 304) {
        try {
            _cache->Store(*info.cacheable, response, packetPayload);
        } catch (const std::exception& e) {
            Debug::LogException("the answer is not stored", e);
        }
        info.responseDelegate->OnResponse(response);
        return;
    }

    std::optional<HttpSocketResponse> stored;
    try {
        if (!response.response.empty())
            throw InvalidOperationException("statusCode = 304, but response non-empty");
        auto entity = _cache->TryGetCacheEntity(*info.cacheable);
        if (entity)
            stored = entity->GetResponse();
        if (!stored) {
            if (entity)
                _cache->Remove(*info.cacheable);
            throw InvalidOperationException("statusCode = 304, but no cacheEntity");
        }
        if (stored->statusCode == 304)
            throw InvalidOperationException("statusCode = 304, and dito for cachedResponse");
    } catch (const std::exception& e) {
        Debug::LogException(e);
        info.responseDelegate->OnUnusableResponse(e);
        return;
    }
    stored->SetServerIn(response.serverIn());
    stored->SetServerOut(response.serverOut());
    info.responseDelegate->OnResponse(*stored);
}

void SocketConnection::OnServerEvents(const std::string& packetPayload)
{
    std::vector<std::unique_ptr<serverEvent::IServerEvent>> events;
    try {
        auto json = engine::ParseJson(packetPayload);
        if (!json)
            throw engine::CodecError(json.Error());
        const actions::Binder& binder = *actions::AbstractUpdate<>::DEFAULT_BINDER;
        actions::Binder::Scope scope(binder);
        events = binder.DecodeArray<serverEvent::IServerEvent>(*json);
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("a push of {} bytes cannot be read; none of its events fires: {}", packetPayload.size(), e.what()));
        return;
    }
    for (auto& event : events) {
        if (!event)
            continue;
        try {
            event->Fire();
        } catch (const std::exception& e) {
            Debug::LogException("a pushed event failed", e);
        }
    }
    UserInterface::Instance().ShowFeedback();
}

void SocketConnection::OnConnect()
{
    std::string socketID = fmt::format("/#{}", _manager->ConnectionId());
    ++_opening.connects;
    _opening.initAppWaiting = true;
    try {
        auto initApp = std::make_shared<actions::InitApp>(socketID);
        // The request may outlive the link that sent it, and a later connection's "initApp" may
        // have gone out since.
        initApp->SetOnFailure([this, life = std::weak_ptr<void>(_life), connect = _opening.connects](const std::string& failure) {
            if (life.expired() || connect != _opening.connects)
                return;
            _opening.initAppWaiting = false;
            _opening.initAppFailure = failure;
        });
        initApp->Run([this, life = std::weak_ptr<void>(_life)](const actions::InitAppResult&) {
            if (life.expired())
                return;
            _initAppCompleted = true;
            _droppedSinceReady = false;
            _errorWhenReady = _manager->LastError();
            _opening.initAppWaiting = false;
            _opening.initAppFailure.clear();
            if (auto onFullyInit = std::exchange(_onFullyInit, nullptr))
                onFullyInit();
        });
    } catch (const std::exception& e) {
        _opening.initAppWaiting = false;
        _opening.initAppFailure = fmt::format("\"initApp\" could not be sent: {}", e.what());
        Debug::LogException("initApp cannot be sent", e);
    }
}

void SocketConnection::OnDisconnect(const std::string& reason)
{
    _initAppCompleted = false;
    _droppedSinceReady = true;
    _opening.initAppWaiting = false;
    _opening.lastDrop = reason;
    Debug::LogWarning("the server link dropped: " + reason);
}

void SocketConnection::JoinGlobal()
{
    if (_inGlobal)
        return;
    _inGlobal = true;
    _manager->Emit("joinRoom", GLOBAL_ROOM);
}

void SocketConnection::LeaveGlobal()
{
    if (!_inGlobal)
        return;
    _inGlobal = false;
    _manager->Emit("leaveRoom", GLOBAL_ROOM);
}

void SocketConnection::OnChatGlobalChanged(bool isEnabled)
{
    if (isEnabled)
        JoinGlobal();
    else
        LeaveGlobal();
}

void SocketConnection::FollowChatSetting()
{
    _chatSetting = models::types::Settings::CHAT_GLOBAL.Changed.Add([this](bool isEnabled) { OnChatGlobalChanged(isEnabled); });
    OnChatGlobalChanged(models::types::Settings::CHAT_GLOBAL.IsEnabled());
}

} // namespace vorlApp::core
