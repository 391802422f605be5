/*
 * Runs one Socket.IO link over a WebSocket from opening to close, as a chain of asynchronous
 * callbacks steered by a stage that only moves forward. Received frames pass from the read loop to
 * the Engine.IO switch, then to the Socket.IO switch, and events end at the listener. Outgoing
 * frames share one queue that is drained by one write at a time. The listener pointer doubles as
 * the "still reporting" flag: clearing it silences later callbacks, so the end is reported at most
 * once. Callbacks hold a shared pointer to the connection, which keeps it alive until the last one
 * has run.
 */
#include "engine/net/SocketIoConnection.h"

#include "engine/net/EngineIoHandshake.h"
#include "engine/net/EngineIoPacket.h"
#include "engine/net/SocketIoEvent.h"
#include "engine/net/SocketIoPacket.h"
#include "engine/platform/Log.h"

#include <boost/asio/error.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/websocket/error.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using boost::system::error_code;

// A peer that stops answering the closing handshake is dropped after this.
constexpr auto CLOSE_TIMEOUT = std::chrono::seconds(2);
// Server texts quoted in log lines are cut to this length.
constexpr std::size_t MAX_QUOTED_CHARS = 200;

// Separates a link that went away from other failures; it only picks the reason text, "transport
// close" or "transport error". A truncated TLS stream counts as closed because it means the peer
// dropped the connection without the TLS closing message.
bool IsTransportClosed(error_code ec)
{
    namespace error = boost::asio::error;
    return ec == boost::beast::websocket::error::closed || ec == error::eof || ec == error::connection_reset
        || ec == error::broken_pipe || ec == boost::asio::ssl::error::stream_truncated;
}

std::string Quote(std::string_view text)
{
    // The limit counts bytes: a text of 200 stays whole, one of 201 becomes its first 200 followed
    // by "...".
    if (text.size() <= MAX_QUOTED_CHARS)
        return std::string(text);
    return fmt::format("{}...", text.substr(0, MAX_QUOTED_CHARS));
}

// 44's data: {"message": "..."} from Socket.IO 3 and later servers, a plain string from older ones.
std::string ConnectErrorMessage(std::string_view data)
{
    // With exceptions turned off, bad or empty JSON gives a discarded value that is neither string
    // nor object, so it falls through to "no message".
    auto json = nlohmann::json::parse(data, nullptr, false);
    if (json.is_string())
        return Quote(json.get<std::string>());
    if (json.is_object()) {
        auto message = json.find("message");
        if (message != json.end() && message->is_string())
            return Quote(message->get<std::string>());
    }
    return "no message";
}

} // namespace

// Opens nothing and arms no timer: shared_from_this() works only once a shared_ptr owns the
// object, so that work waits for Start().
SocketIoConnection::SocketIoConnection(boost::asio::io_context& io, std::shared_ptr<IWebSocket> socket,
    SocketIoEndpoint endpoint, int engineIoRevision, TimeSpan connectTimeout, IListener& listener)
    : _socket(std::move(socket))
    , _endpoint(std::move(endpoint))
    , _revision(engineIoRevision)
    , _connectTimeout(connectTimeout)
    , _listener(&listener)
    , _connectTimer(io)
    , _heartbeatTimer(io)
    , _pingTimer(io)
    , _closeTimer(io)
{
}

void SocketIoConnection::Start()
{
    // One timer spans the WebSocket opening, the Engine.IO handshake and the namespace join; only
    // reaching Open, or an end, cancels it.
    _connectTimer.expires_after(_connectTimeout);
    _connectTimer.async_wait([self = shared_from_this()](error_code ec) {
        if (!ec)
            self->OnConnectTimeout();
    });
    _socket->AsyncOpen(_endpoint, [self = shared_from_this()](std::string error) { self->OnOpened(std::move(error)); });
}

void SocketIoConnection::OnOpened(std::string error)
{
    // Close() or Abort() may have come while the socket was opening; the late result must not move
    // the stage on from Done.
    if (!Reporting())
        return;
    if (!error.empty())
        return Fail("transport error", std::move(error));
    _stage = Stage::Handshake;
    ReadNext();
}

void SocketIoConnection::OnConnectTimeout()
{
    // Cancelling a timer can't recall a handler that is already queued with success, so the stage
    // is checked again, or a link that has just opened would be failed.
    if (Reporting() && _stage < Stage::Open)
        Fail("connect timeout", fmt::format("not connected within {} s", ToSeconds(_connectTimeout)));
}

void SocketIoConnection::ReadNext()
{
    _socket->AsyncRead([self = shared_from_this()](error_code ec, std::string frame, bool binary) {
        self->OnRead(ec, std::move(frame), binary);
    });
}

void SocketIoConnection::OnRead(error_code ec, std::string frame, bool binary)
{
    // Once reporting has stopped no further read is issued, which ends the read loop here.
    if (!Reporting())
        return;
    if (ec)
        return Fail(IsTransportClosed(ec) ? "transport close" : "transport error", ec.message());
    // Set before the frame is handled, since OnHandshake() arms the heartbeat from this time.
    // Binary frames count as a sign of life too, though their content is ignored.
    _lastReceived = NetClock::now();
    if (binary)
        Log::Warning(fmt::format("socket.io: ignoring a binary frame of {} bytes from {}", frame.size(), _endpoint.Url()));
    else
        OnEngineIoFrame(frame);
    // The frame may have ended the connection, or the listener may have closed it while handling
    // an event. Asking for the next frame only now also keeps a single read outstanding.
    if (Reporting())
        ReadNext();
}

// Payloads may carry secrets (login tokens travel in requests and answers): log lines give their
// size, never their text.
void SocketIoConnection::OnEngineIoFrame(std::string_view frame)
{
    auto packet = EngineIoPacket::Decode(frame);
    if (!packet) {
        Log::Warning(fmt::format("socket.io: ignoring a malformed Engine.IO packet of {} bytes", frame.size()));
        return;
    }
    switch (packet->type) {
    case EngineIoPacketType::Open:
        if (_stage == Stage::Handshake)
            OnHandshake(packet->data);
        else
            Log::Warning("socket.io: ignoring a repeated Engine.IO open packet");
        return;
    case EngineIoPacketType::Close:
        return Fail("transport close", "the server closed the Engine.IO session");
    // The pong carries the ping's own data back. It is queued as a protocol frame, so
    // TakeUnsentEmits() leaves it alone.
    case EngineIoPacketType::Ping:
        // Revision 4 servers ping and expect a pong; revision 3 ones only answer the client's pings.
        if (_revision >= 4 && _stage > Stage::Handshake)
            Send(EngineIoPacket::Encode(EngineIoPacketType::Pong, packet->data), false);
        return;
    // Messages that come before the open packet are dropped, as the session id and heartbeat times
    // are not known until then.
    case EngineIoPacketType::Message:
        if (_stage >= Stage::Joining)
            OnSocketIoMessage(packet->data);
        return;
    case EngineIoPacketType::Pong:
    case EngineIoPacketType::Upgrade:
    case EngineIoPacketType::Noop:
        // Any packet keeps the heartbeat alive; these carry nothing else.
        return;
    }
}

void SocketIoConnection::OnHandshake(std::string_view data)
{
    auto handshake = EngineIoHandshake::Parse(data);
    if (!handshake)
        return Fail("parse error", fmt::format("malformed Engine.IO open packet of {} bytes", data.size()));
    _engineSid = handshake->sid;
    _pingInterval = handshake->pingInterval;
    // The longest silence allowed: with an interval of 25 s and a timeout of 20 s the link is
    // given up after 45 s without a frame.
    _heartbeatLimit = handshake->pingInterval + handshake->pingTimeout;
    _stage = Stage::Joining;
    ArmHeartbeat();
    // A revision 4 client has to ask to join the namespace. With revision 3 the server sends its
    // connect packet unasked, and the client is the side that pings.
    if (_revision >= 4)
        Send(SocketIoPacket::EncodeFrame(SocketIoPacketType::Connect), false);
    else
        ArmPing();
}

void SocketIoConnection::OnSocketIoMessage(std::string_view message)
{
    auto packet = SocketIoPacket::Decode(message);
    if (!packet) {
        Log::Warning(fmt::format("socket.io: ignoring a malformed Socket.IO packet of {} bytes", message.size()));
        return;
    }
    // Only the main namespace is joined, so packets for others have no receiver.
    if (packet->nsp != "/")
        return;
    switch (packet->type) {
    case SocketIoPacketType::Connect:
        if (_stage == Stage::Joining)
            OnNamespaceConnect(packet->data);
        return;
    case SocketIoPacketType::Disconnect:
        // A disconnect that arrives while still joining is ignored; the connect timeout then ends
        // the attempt.
        if (_stage == Stage::Open)
            Finish(End::ServerDisconnect, "io server disconnect", "the server closed the namespace", true);
        return;
    // Handled while joining and also when already open. Either way the end is ConnectRefused, not
    // the ConnectFailed or Dropped that Fail() would report.
    case SocketIoPacketType::ConnectError:
        Finish(End::ConnectRefused, "connect error",
            fmt::format("the server refused the connection: {}", ConnectErrorMessage(packet->data)), true);
        return;
    case SocketIoPacketType::Event:
        if (_stage != Stage::Open)
            return;
        // The argument is a view into the received frame, which is gone after this read, so the
        // listener gets a string of its own.
        if (auto event = SocketIoEvent::FromPacket(*packet))
            _listener->OnLinkEvent(*this, std::move(event->name), std::string(event->argument));
        else
            Log::Warning(fmt::format("socket.io: ignoring an event packet of {} bytes without an event name", message.size()));
        return;
    case SocketIoPacketType::BinaryEvent:
    case SocketIoPacketType::BinaryAck:
        Log::Warning("socket.io: ignoring a binary packet: binary attachments are not supported");
        return;
    case SocketIoPacketType::Ack:
        // The client asks for no acknowledgements.
        return;
    }
}

// Revision 4 servers answer 40{"sid":"..."}, the id of the Socket.IO connection; revision 3 ones
// answer a bare 40, and their connection id is the Engine.IO session id.
void SocketIoConnection::OnNamespaceConnect(std::string_view data)
{
    if (_revision >= 4) {
        // A body that is missing or not JSON becomes a discarded value instead of an exception,
        // and is then refused like an object without a usable sid.
        auto json = nlohmann::json::parse(data, nullptr, false);
        auto sid = json.is_object() ? json.find("sid") : json.end();
        if (!json.is_object() || sid == json.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty())
            return Fail("parse error", "the server's connect packet carries no sid");
        _id = sid->get<std::string>();
    } else {
        _id = _engineSid;
    }
    // The id and the stage are set before the listener is told, so it can read Id() at once, and a
    // Close() from inside the callback takes the graceful path.
    _stage = Stage::Open;
    _connectTimer.cancel();
    _listener->OnLinkOpen(*this);
}

void SocketIoConnection::Send(std::string frame, bool isEmit)
{
    if (_stage == Stage::Done)
        return;
    // While a write is out the frame just waits, and OnWritten() picks it up. When no write is out
    // the queue was empty, so this frame goes at once.
    _queue.push_back({std::move(frame), isEmit});
    if (!_writing)
        WriteNext();
}

// Keeps the order of the emits and leaves protocol frames queued. Frames already handed to the
// socket are not among them, because WriteNext() takes those off the queue; EmitsInFlight() counts
// them.
std::vector<std::string> SocketIoConnection::TakeUnsentEmits()
{
    std::vector<std::string> emits;
    std::deque<Outgoing> rest;
    for (auto& outgoing : _queue) {
        if (outgoing.isEmit)
            emits.push_back(std::move(outgoing.frame));
        else
            rest.push_back(std::move(outgoing));
    }
    _queue = std::move(rest);
    return emits;
}

void SocketIoConnection::WriteNext()
{
    // Everything queued while the last write was out goes in the next one, up to a bound that
    // keeps one write's buffer small.
    std::vector<std::string> frames;
    std::size_t bytes = 0;
    _writingEmits = 0;
    // The first frame is taken whatever its size, so a huge one can't block the queue. The bounds
    // are checked before adding: 200 KiB and then 100 KiB go out together as 300 KiB, while 100
    // tiny frames go as 64 and then 36.
    while (!_queue.empty() && (frames.empty() || (frames.size() < MAX_FRAMES_PER_WRITE && bytes < MAX_BYTES_PER_WRITE))) {
        bytes += _queue.front().frame.size();
        frames.push_back(std::move(_queue.front().frame));
        _writingEmits += _queue.front().isEmit ? 1 : 0;
        _queue.pop_front();
    }
    _writing = true;
    _socket->AsyncWrite(std::move(frames), [self = shared_from_this()](error_code ec) { self->OnWritten(ec); });
}

void SocketIoConnection::OnWritten(error_code ec)
{
    _writing = false;
    if (_stage == Stage::Done)
        return;
    if (ec) {
        // While closing there is no listener left and Fail() would do nothing, so the socket is
        // dropped directly instead of waiting for the close timer.
        if (Reporting())
            Fail(IsTransportClosed(ec) ? "transport close" : "transport error", ec.message());
        else
            Abort();
        return;
    }
    // The closing handshake waits until the queue is empty, so frames queued before Close(), and
    // its disconnect packet, are written first.
    if (!_queue.empty())
        WriteNext();
    else if (_stage == Stage::Closing)
        StartClosingHandshake();
}

void SocketIoConnection::ArmHeartbeat()
{
    // Received frames don't touch the timer; it checks when it fires. With a 45 s limit and a last
    // frame at 30 s, it fires at 45 s, sees 15 s of silence and is set again for 75 s.
    _heartbeatTimer.expires_at(_lastReceived + _heartbeatLimit);
    _heartbeatTimer.async_wait([self = shared_from_this()](error_code ec) {
        if (ec || !self->Reporting())
            return;
        if (NetClock::now() - self->_lastReceived >= self->_heartbeatLimit)
            self->Fail("ping timeout", fmt::format("nothing received for {} s", ToSeconds(self->_heartbeatLimit)));
        else
            self->ArmHeartbeat();
    });
}

void SocketIoConnection::ArmPing()
{
    _pingTimer.expires_after(_pingInterval);
    _pingTimer.async_wait([self = shared_from_this()](error_code ec) {
        if (ec || !self->Reporting())
            return;
        self->Send(EngineIoPacket::Encode(EngineIoPacketType::Ping), false);
        self->ArmPing();
    });
}

void SocketIoConnection::Fail(std::string reason, std::string detail)
{
    // The stage is read before Finish() changes it, and decides whether a link was lost or never
    // came up.
    Finish(_stage == Stage::Open ? End::Dropped : End::ConnectFailed, std::move(reason), std::move(detail), false);
}

void SocketIoConnection::Finish(End end, std::string reason, std::string detail, bool graceful)
{
    // Taking the pointer out makes a second end a no-op. The local copy is needed because Abort()
    // clears the member too, and the listener is called last, when the connection's own state is
    // settled.
    IListener* listener = std::exchange(_listener, nullptr);
    if (!listener)
        return;
    if (graceful && _stage >= Stage::Handshake && _stage <= Stage::Open)
        BeginClose();
    else
        Abort();
    listener->OnLinkEnd(*this, end, std::move(reason), std::move(detail));
}

void SocketIoConnection::Close()
{
    // The listener goes first, so the caller hears nothing about an end it asked for itself.
    if (!std::exchange(_listener, nullptr))
        return;
    // Before Open there is no joined namespace to leave, so the attempt is simply dropped.
    if (_stage != Stage::Open)
        return Abort();
    Send(SocketIoPacket::EncodeFrame(SocketIoPacketType::Disconnect), false);
    BeginClose();
}

void SocketIoConnection::BeginClose()
{
    _connectTimer.cancel();
    _heartbeatTimer.cancel();
    _pingTimer.cancel();
    _stage = Stage::Closing;
    // The limit covers both flushing the queue and the closing handshake, so a peer that stops
    // reading can't hold the connection.
    _closeTimer.expires_after(CLOSE_TIMEOUT);
    _closeTimer.async_wait([self = shared_from_this()](error_code ec) {
        if (!ec)
            self->Abort();
    });
    // With a write still out, OnWritten() starts the handshake once the queue has drained.
    if (!_writing)
        StartClosingHandshake();
}

void SocketIoConnection::StartClosingHandshake()
{
    // A frame sent while closing would bring OnWritten() here again; the flag keeps AsyncClose to
    // one call.
    if (std::exchange(_closingHandshakeStarted, true))
        return;
    _socket->AsyncClose([self = shared_from_this()] { self->Abort(); });
}

// May be called repeatedly and from any stage. Done is set before the socket is aborted, so a
// write that completes afterwards finds it and returns. Cancelling the timers completes their
// waits, which releases the references they hold to this object.
void SocketIoConnection::Abort()
{
    _listener = nullptr;
    if (_stage == Stage::Done)
        return;
    _stage = Stage::Done;
    _queue.clear();
    CancelTimers();
    _socket->Abort();
}

void SocketIoConnection::CancelTimers()
{
    _connectTimer.cancel();
    _heartbeatTimer.cancel();
    _pingTimer.cancel();
    _closeTimer.cancel();
}

} // namespace engine
