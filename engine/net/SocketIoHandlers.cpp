#include "engine/net/SocketIoHandlers.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace engine {

void SocketIoHandlers::On(std::string event, ISocketIoClient::EventHandler handler)
{
    if (handler)
        _events[std::move(event)] = std::move(handler);
    else
        _events.erase(event);
}

// Each dispatch calls a copy: the handler may replace itself or destroy the client (and with it
// this table) while it runs.

void SocketIoHandlers::DispatchConnect() const
{
    if (auto handler = _onConnect) {
        try {
            handler();
        } catch (...) {
            LogCurrentException("socket.io connect handler");
        }
    }
}

void SocketIoHandlers::DispatchDisconnect(const std::string& reason) const
{
    if (auto handler = _onDisconnect) {
        try {
            handler(reason);
        } catch (...) {
            LogCurrentException("socket.io disconnect handler");
        }
    }
}

void SocketIoHandlers::DispatchEvent(const std::string& event, const std::string& json) const
{
    auto it = _events.find(event);
    if (it == _events.end())
        return;
    auto handler = it->second;
    try {
        handler(json);
    } catch (...) {
        LogCurrentException(fmt::format("socket.io handler of \"{}\"", event));
    }
}

} // namespace engine
