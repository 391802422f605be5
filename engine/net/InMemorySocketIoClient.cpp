/*
 * Moves a three-state link by direct calls and passes each outcome to the handler table within the
 * same call. Emits land in one of two lists depending on the state, and a connect empties the
 * waiting list into the recorded one. State and connection id change before a handler is
 * dispatched, so a handler calling back into the client sees the new state.
 */
#include "engine/net/InMemorySocketIoClient.h"

#include "engine/net/SocketIoEvent.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

namespace engine {

void InMemorySocketIoClient::Emit(std::string_view event, std::string_view json)
{
    // The same check as the real client, so that tests see the emits it would refuse.
    if (!SocketIoEvent::EncodeFrame(event, json)) {
        Log::Error(fmt::format("socket.io: refusing to emit \"{}\": the argument is not valid JSON", event));
        return;
    }
    Emitted emitted{std::string(event), std::string(json)};
    if (_state == LinkState::Open)
        _emitted.push_back(std::move(emitted));
    else
        _buffered.push_back(std::move(emitted));
}

void InMemorySocketIoClient::Reconnect()
{
    if (_state != LinkState::Closed)
        return;
    _state = LinkState::Connecting;
    ++_reconnectStarts;
}

void InMemorySocketIoClient::Close()
{
    // Read before the state changes: closing a link that was not open runs no disconnect handler.
    bool wasOpen = _state == LinkState::Open;
    _state = LinkState::Closed;
    _connectionId.clear();
    if (wasOpen)
        _handlers.DispatchDisconnect("io client disconnect");
}

void InMemorySocketIoClient::SimulateConnect(std::string connectionId)
{
    if (_state == LinkState::Open)
        SimulateDisconnect();
    _state = LinkState::Open;
    _connectionId = std::move(connectionId);
    // The state is already Open, so whatever the connect handler emits lands behind these.
    for (auto& emitted : _buffered)
        _emitted.push_back(std::move(emitted));
    _buffered.clear();
    _handlers.DispatchConnect();
}

void InMemorySocketIoClient::SimulateDisconnect(const std::string& reason)
{
    if (_state != LinkState::Open)
        return;
    // From Closed, Reconnect() starts and counts a connection; from Connecting it returns without
    // effect.
    _state = reason == "io server disconnect" ? LinkState::Closed : LinkState::Connecting;
    _connectionId.clear();
    _handlers.DispatchDisconnect(reason);
}

void InMemorySocketIoClient::SimulateFailedAttempt(std::string error)
{
    // An open link ends up Connecting; a Closed one stays Closed and only the error text changes.
    if (_state == LinkState::Open)
        SimulateDisconnect();
    _lastError = std::move(error);
}

void InMemorySocketIoClient::DeliverEvent(const std::string& event, const std::string& json)
{
    // A real link delivers nothing while it is down; a test doing so has a mistake to see.
    if (_state != LinkState::Open) {
        Log::Warning(fmt::format("in-memory socket.io: \"{}\" delivered while the link is not open: dropped", event));
        return;
    }
    _handlers.DispatchEvent(event, json);
}

} // namespace engine
