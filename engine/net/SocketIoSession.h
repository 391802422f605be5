#pragma once

#include "engine/net/Backoff.h"
#include "engine/net/FailedAttemptLog.h"
#include "engine/net/NetClock.h"
#include "engine/net/SocketIoConnection.h"
#include "engine/net/SocketIoEndpoint.h"
#include "engine/net/SocketIoSettings.h"

#include <boost/asio/io_context.hpp>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace boost::asio::ssl {
class context;
}

namespace engine {

// The client's side of the link on the network thread: one connection at a time, reconnection
// with backoff, and the emits that wait for the link. Every operation and every report happens on
// the network thread.
class SocketIoSession final : private SocketIoConnection::IListener {
public:
    struct Listener {
        std::function<void(std::string connectionId)> connected;
        std::function<void(std::string reason)> disconnected;
        std::function<void(std::string name, std::string json)> event;
        // A failed attempt or a refused address, for the client's error state.
        std::function<void(std::string error)> error;
    };

    SocketIoSession(boost::asio::io_context& io, std::string baseUrl, SocketIoSettings settings, Listener listener);
    ~SocketIoSession() override;

    void Start();
    // frame: a complete Engine.IO message frame of an event.
    void Emit(std::string frame);
    void Reconnect();
    void Close();
    // Ends every connection at once, reports nothing more and never connects again.
    void Stop();

private:
    enum class State { Idle, Connecting, Open, Waiting, Refused, Stopped };

    void Connect();
    void ScheduleReconnect();
    void Refuse(std::string error);
    void KeepClosing(const std::shared_ptr<SocketIoConnection>& connection);

    void OnLinkOpen(SocketIoConnection& connection) override;
    void OnLinkEvent(SocketIoConnection& connection, std::string name, std::string json) override;
    void OnLinkEnd(SocketIoConnection& connection, SocketIoConnection::End end, std::string reason,
        std::string detail) override;

    boost::asio::io_context& _io;
    std::string _baseUrl;
    SocketIoSettings _settings;
    Listener _listener;
    std::optional<SocketIoEndpoint> _endpoint;
    std::shared_ptr<boost::asio::ssl::context> _tls;
    Backoff _backoff;
    NetTimer _retryTimer;

    State _state = State::Idle;
    std::shared_ptr<SocketIoConnection> _connection;
    // Connections closing gracefully, so that Stop() can cut them short.
    std::vector<std::weak_ptr<SocketIoConnection>> _closing;
    std::deque<std::string> _pendingEmits;
    FailedAttemptLog _failedAttempts;
};

} // namespace engine
