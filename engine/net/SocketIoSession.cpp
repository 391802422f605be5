/*
 * Keeps one Socket.IO link going as a state machine driven by the caller's requests, the retry
 * timer and the reports of the current connection. Start settles the address and TLS once, and
 * every later attempt reuses them. A link that fails or drops leads through a timed wait to a new
 * connection, while a server's refusal leaves the session idle until Reconnect is called. Frames
 * emitted without an open link collect in _pendingEmits and are flushed when one opens. There is
 * no locking, so all of it relies on running on one thread.
 */
#include "engine/net/SocketIoSession.h"

#include "engine/net/BeastWebSocket.h"
#include "engine/platform/Log.h"

#include <boost/asio/ssl/context.hpp>
#include <fmt/format.h>

#include <algorithm>

namespace engine {

using boost::system::error_code;

// The backoff and the failure log read the member _settings, since the parameter has been moved
// from by then. This works because _settings is declared before them.
SocketIoSession::SocketIoSession(boost::asio::io_context& io, std::string baseUrl, SocketIoSettings settings,
    Listener listener)
    : _io(io)
    , _baseUrl(std::move(baseUrl))
    , _settings(std::move(settings))
    , _listener(std::move(listener))
    , _backoff(_settings.reconnection, _settings.random)
    , _retryTimer(io)
    , _failedAttempts(_settings.connectFailuresLogged)
{
}

SocketIoSession::~SocketIoSession() = default;

void SocketIoSession::Start()
{
    auto parsed = SocketIoEndpoint::FromBaseUrl(_baseUrl, _settings.engineIoRevision);
    if (!parsed.endpoint)
        return Refuse(std::move(parsed.error));
    if (parsed.endpoint->secure) {
        try {
            _tls = BeastWebSocket::CreateTlsContext(_settings.extraTrustedCertificates);
        } catch (const boost::system::system_error& e) {
            return Refuse(fmt::format("cannot set up TLS: {}", e.what()));
        }
    }
    _endpoint = std::move(parsed.endpoint);
    Connect();
}

void SocketIoSession::Refuse(std::string error)
{
    // Set before the listener is told, so that a Reconnect() from a callback already finds the
    // address refused. Both error and disconnected are reported, although no link ever opened.
    _state = State::Refused;
    Log::Error(fmt::format("socket.io: not connecting: {}", error));
    _listener.error(error);
    _listener.disconnected(std::move(error));
}

void SocketIoSession::Connect()
{
    _state = State::Connecting;
    _connection = std::make_shared<SocketIoConnection>(_io, BeastWebSocket::Create(_io, _tls), *_endpoint,
        _settings.engineIoRevision, _settings.connectTimeout, static_cast<SocketIoConnection::IListener&>(*this));
    _connection->Start();
}

void SocketIoSession::ScheduleReconnect()
{
    _state = State::Waiting;
    _retryTimer.expires_after(_backoff.NextDelay());
    _retryTimer.async_wait([this](error_code ec) {
        // Cancelling cannot call back a handler that is already queued with success, so the state
        // is checked too. Otherwise a Close() or Reconnect() just after expiry could be followed
        // by a second connection.
        if (!ec && _state == State::Waiting)
            Connect();
    });
}

void SocketIoSession::Emit(std::string frame)
{
    if (_state == State::Open)
        _connection->Send(std::move(frame), true);
    else if (_state != State::Stopped)
        _pendingEmits.push_back(std::move(frame));
}

void SocketIoSession::Reconnect()
{
    switch (_state) {
    case State::Idle:
    case State::Waiting:
        // Asking during a wait cuts the backoff short. The state then leaves Waiting, so the old
        // timer handler does nothing even if it still runs.
        _retryTimer.cancel();
        Connect();
        return;
    case State::Refused:
        Log::Warning("socket.io: not reconnecting: the server address was refused");
        return;
    case State::Connecting:
    case State::Open:
    case State::Stopped:
        return;
    }
}

void SocketIoSession::Close()
{
    if (_state == State::Refused || _state == State::Stopped)
        return;
    bool wasOpen = _state == State::Open;
    _retryTimer.cancel();
    if (_connection) {
        KeepClosing(_connection);
        // The member is emptied before Close() runs, and KeepClosing has stored a weak reference
        // by then, so Stop() can still find a connection that is slow to finish.
        std::exchange(_connection, nullptr)->Close();
    }
    _state = State::Idle;
    // Closing during a connection attempt or a wait is not reported from here, because no link was
    // open. Pending emits stay queued for the next link.
    if (wasOpen)
        _listener.disconnected("io client disconnect");
}

void SocketIoSession::KeepClosing(const std::shared_ptr<SocketIoConnection>& connection)
{
    // Entries of connections that are gone are swept out at each addition, so the list does not
    // grow with every link closed. The weak references keep no connection alive.
    std::erase_if(_closing, [](const auto& weak) { return weak.expired(); });
    _closing.push_back(connection);
}

void SocketIoSession::Stop()
{
    _state = State::Stopped;
    _retryTimer.cancel();
    // There are no acknowledgements: an emit is accounted for as sent once it is handed to the
    // socket. Whatever was still waiting is reported here, so that no emit is lost without a word.
    std::size_t unsent = std::exchange(_pendingEmits, {}).size();
    auto abort = [&unsent](SocketIoConnection& connection) {
        // Counted before Abort(), while the connection still has its queue. With 2 frames pending
        // here, 1 queued in the connection and 1 being written, the warning says 4.
        unsent += connection.TakeUnsentEmits().size() + connection.EmitsInFlight();
        connection.Abort();
    };
    if (auto connection = std::exchange(_connection, nullptr))
        abort(*connection);
    for (auto& weak : _closing)
        if (auto connection = weak.lock())
            abort(*connection);
    _closing.clear();
    if (unsent > 0)
        Log::Warning(fmt::format("socket.io: {} emit(s) not sent or cut off while being written: the client was closed down", unsent));
}

void SocketIoSession::OnLinkOpen(SocketIoConnection& connection)
{
    _state = State::Open;
    _failedAttempts.Reset();
    _backoff.Reset();
    Log::Info(fmt::format("socket.io: connected to {} as {}", _endpoint->Url(), connection.Id()));
    // Emits made while the link was down go first, in the order they were made.
    while (!_pendingEmits.empty()) {
        connection.Send(std::move(_pendingEmits.front()), true);
        _pendingEmits.pop_front();
    }
    // Told only after the queue is drained: an emit made inside the callback goes straight to the
    // link and so cannot overtake older ones.
    _listener.connected(connection.Id());
}

void SocketIoSession::OnLinkEvent(SocketIoConnection&, std::string name, std::string json)
{
    _listener.event(std::move(name), std::move(json));
}

void SocketIoSession::OnLinkEnd(SocketIoConnection& connection, SocketIoConnection::End end, std::string reason,
    std::string detail)
{
    using End = SocketIoConnection::End;
    // Remembered here because the switch below changes _state.
    bool wasOpen = _state == State::Open;
    // Emits the link never got to send wait for the next one, ahead of newer ones.
    auto unsent = connection.TakeUnsentEmits();
    if (const std::size_t writing = connection.EmitsInFlight(); writing == 1)
        Log::Warning(fmt::format("socket.io: an emit was being written when the link to {} ended; it may not have "
                                 "arrived", _endpoint->Url()));
    else if (writing > 1)
        Log::Warning(fmt::format("socket.io: {} emits were being written when the link to {} ended; they may not have "
                                 "arrived", writing, _endpoint->Url()));
    // Inserting at the front keeps the order: unsent a, b and pending c become a, b, c.
    _pendingEmits.insert(_pendingEmits.begin(), std::make_move_iterator(unsent.begin()),
        std::make_move_iterator(unsent.end()));
    if (_connection.get() == &connection) {
        // Must come before the reset, which may destroy the connection if nobody else owns it. For
        // the same reason its emits are taken out above, and it is not used after this block.
        if (end == End::ServerDisconnect || end == End::ConnectRefused)
            KeepClosing(_connection);
        _connection.reset();
    }

    switch (end) {
    case End::ConnectFailed:
        // The log may skip a failure, but the listener hears of each one.
        if (auto line = _failedAttempts.OnFailure(NetClock::now(), _endpoint->Url(), fmt::format("{}: {}", reason, detail)))
            Log::Write(line->level, line->text);
        _listener.error(fmt::format("{}: {}", reason, detail));
        ScheduleReconnect();
        return;
    case End::Dropped:
        Log::Warning(fmt::format("socket.io: link to {} lost: {}: {}", _endpoint->Url(), reason, detail));
        ScheduleReconnect();
        break;
    case End::ServerDisconnect:
    case End::ConnectRefused:
        // The server meant it: retrying by ourselves could loop against it. Reconnect() asks again.
        Log::Warning(fmt::format("socket.io: {}; not reconnecting until asked", detail));
        _listener.error(detail);
        _state = State::Idle;
        break;
    }
    // The next state is already set, so a Reconnect() or Close() from the callback acts on it.
    // During a connection attempt nothing had been reported as connected, so nothing is reported
    // as lost.
    if (wasOpen)
        _listener.disconnected(std::move(reason));
}

} // namespace engine
