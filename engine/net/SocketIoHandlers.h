#pragma once

#include "engine/net/ISocketIoClient.h"

#include <string>
#include <unordered_map>

namespace engine {

// The handlers registered with a Socket.IO client and their dispatch on the main thread. A handler
// may register or replace handlers, or destroy its client, while it runs; an exception it throws is
// logged with the event's name and goes no further.
class SocketIoHandlers {
public:
    void On(std::string event, ISocketIoClient::EventHandler handler);
    void OnConnect(ISocketIoClient::ConnectHandler handler) { _onConnect = std::move(handler); }
    void OnDisconnect(ISocketIoClient::DisconnectHandler handler) { _onDisconnect = std::move(handler); }

    void DispatchConnect() const;
    void DispatchDisconnect(const std::string& reason) const;
    // An event nobody handles is dropped.
    void DispatchEvent(const std::string& event, const std::string& json) const;

private:
    std::unordered_map<std::string, ISocketIoClient::EventHandler> _events;
    ISocketIoClient::ConnectHandler _onConnect;
    ISocketIoClient::DisconnectHandler _onDisconnect;
};

} // namespace engine
