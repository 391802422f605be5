#pragma once

#include "engine/net/ISocketIoClient.h"
#include "engine/net/SocketIoHandlers.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A Socket.IO client without a network for tests of the code above it. The test plays the server:
// it connects and drops the link and delivers events; handlers run at once, on the caller's
// stack. Emits are recorded in order; while the link is down they are kept and recorded at the
// next connect, before the connect handler runs, as the real client sends them.
class InMemorySocketIoClient final : public ISocketIoClient {
public:
    struct Emitted {
        std::string event;
        std::string json;
        bool operator==(const Emitted&) const = default;
    };

    enum class LinkState { Connecting, Open, Closed };

    // Like the real client, it starts out connecting.
    InMemorySocketIoClient() = default;

    void On(std::string event, EventHandler handler) override { _handlers.On(std::move(event), std::move(handler)); }
    void OnConnect(ConnectHandler handler) override { _handlers.OnConnect(std::move(handler)); }
    void OnDisconnect(DisconnectHandler handler) override { _handlers.OnDisconnect(std::move(handler)); }
    void Emit(std::string_view event, std::string_view json) override;
    bool IsOpen() const override { return _state == LinkState::Open; }
    void Reconnect() override;
    std::string ConnectionId() const override { return _connectionId; }
    void Close() override;
    std::string LastError() const override { return _lastError; }

    // The server accepts the connection (whatever the state; an open link is dropped first).
    void SimulateConnect(std::string connectionId);
    // The link drops; the client goes on trying to connect, except after "io server disconnect".
    void SimulateDisconnect(const std::string& reason = "transport close");
    // An attempt to open the link failed (the server cannot be reached); the client goes on trying.
    void SimulateFailedAttempt(std::string error = "connect: Connection refused");
    // The server pushes an event; json is its first argument's text as it would be on the wire.
    // Dropped with a warning while the link is not open.
    void DeliverEvent(const std::string& event, const std::string& json);

    LinkState State() const { return _state; }
    const std::vector<Emitted>& EmittedEvents() const { return _emitted; }
    std::vector<Emitted> TakeEmittedEvents() { return std::exchange(_emitted, {}); }
    std::size_t BufferedCount() const { return _buffered.size(); }
    // How often Reconnect() started a connection from the closed state.
    int ReconnectStarts() const { return _reconnectStarts; }

private:
    SocketIoHandlers _handlers;
    LinkState _state = LinkState::Connecting;
    std::string _connectionId;
    std::vector<Emitted> _emitted;
    std::vector<Emitted> _buffered;
    int _reconnectStarts = 0;
    std::string _lastError;
};

} // namespace engine
