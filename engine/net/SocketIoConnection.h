#pragma once

#include "engine/net/IWebSocket.h"
#include "engine/net/NetClock.h"
#include "engine/net/SocketIoEndpoint.h"
#include "engine/platform/Time.h"

#include <boost/asio/io_context.hpp>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One connection attempt and, once it succeeds, one link: the WebSocket, the Engine.IO handshake
// and heartbeat, the Socket.IO join of the main namespace, and the write queue (one frame in flight).
// Lives on the network thread. It reports to its listener until it ends or is closed or aborted;
// it never reconnects, that is the session's part.
class SocketIoConnection : public std::enable_shared_from_this<SocketIoConnection> {
public:
    enum class End {
        ConnectFailed,    // never got open: retry later
        Dropped,          // was open: transport lost or heartbeat stopped; retry later
        ServerDisconnect, // the server closed the namespace ("41"): not retried by itself
        ConnectRefused,   // the server refused the namespace ("44"): not retried by itself
    };

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnLinkOpen(SocketIoConnection& connection) = 0;
        virtual void OnLinkEvent(SocketIoConnection& connection, std::string name, std::string json) = 0;
        // The last report; detail is for the log.
        virtual void OnLinkEnd(SocketIoConnection& connection, End end, std::string reason, std::string detail) = 0;
    };

    SocketIoConnection(boost::asio::io_context& io, std::shared_ptr<IWebSocket> socket, SocketIoEndpoint endpoint,
        int engineIoRevision, TimeSpan connectTimeout, IListener& listener);

    void Start();
    // Queues an Engine.IO frame; emits are marked so that unsent ones can be taken back.
    void Send(std::string frame, bool isEmit);
    // The emits still waiting in the queue, removed from it.
    std::vector<std::string> TakeUnsentEmits();
    // The emits being written: if the link goes now, they may or may not have arrived.
    std::size_t EmitsInFlight() const { return _writing ? _writingEmits : 0; }
    // Leaves the namespace and closes gracefully after the queued frames; no further reports.
    void Close();
    // Drops everything at once; no further reports.
    void Abort();

    const std::string& Id() const { return _id; }

private:
    enum class Stage { Opening, Handshake, Joining, Open, Closing, Done };
    static constexpr std::size_t MAX_FRAMES_PER_WRITE = 64;
    static constexpr std::size_t MAX_BYTES_PER_WRITE = 256 * 1024;
    struct Outgoing {
        std::string frame;
        bool isEmit = false;
    };

    void OnOpened(std::string error);
    void ReadNext();
    void OnRead(boost::system::error_code ec, std::string frame, bool binary);
    void OnEngineIoFrame(std::string_view frame);
    void OnHandshake(std::string_view data);
    void OnSocketIoMessage(std::string_view message);
    void OnNamespaceConnect(std::string_view data);
    void WriteNext();
    void OnWritten(boost::system::error_code ec);

    void ArmHeartbeat();
    void ArmPing();
    void OnConnectTimeout();

    // A transport failure: ConnectFailed before the link was open, Dropped after.
    void Fail(std::string reason, std::string detail);
    void Finish(End end, std::string reason, std::string detail, bool graceful);
    void BeginClose();
    void StartClosingHandshake();
    void CancelTimers();
    bool Reporting() const { return _listener != nullptr; }

    std::shared_ptr<IWebSocket> _socket;
    SocketIoEndpoint _endpoint;
    int _revision;
    TimeSpan _connectTimeout;
    IListener* _listener;

    Stage _stage = Stage::Opening;
    std::string _engineSid;
    std::string _id;
    TimeSpan _pingInterval{};
    TimeSpan _heartbeatLimit{};
    NetClock::time_point _lastReceived;

    std::deque<Outgoing> _queue;
    bool _writing = false;
    std::size_t _writingEmits = 0;
    bool _closingHandshakeStarted = false;

    NetTimer _connectTimer;
    NetTimer _heartbeatTimer;
    NetTimer _pingTimer;
    NetTimer _closeTimer;
};

} // namespace engine
