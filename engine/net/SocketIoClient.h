#pragma once

#include "engine/net/ISocketIoClient.h"
#include "engine/net/SocketIoSettings.h"

#include <memory>
#include <string>

namespace engine {

class MainThreadQueue;

// The Socket.IO client over WebSocket (Boost.Beast), Engine.IO revision 3 or 4. It connects as soon
// as it is created and reconnects by itself after a lost link or a dead heartbeat, waiting between
// attempts as its backoff says; a server that closes or refuses the namespace is not retried until
// Reconnect(). A base URL that is malformed, or plain http/ws to a host other than this machine,
// is refused: it is logged, reported once through the disconnect handler and LastError(), and
// never connected.
//
// The network runs on a thread of the client's own; callbacks reach the main thread through
// mainThread, which must outlive the client. Destruction closes everything and joins that
// thread, and no callback runs after the destructor returned.
class SocketIoClient final : public ISocketIoClient {
public:
    SocketIoClient(MainThreadQueue& mainThread, std::string baseUrl, SocketIoSettings settings = {});
    ~SocketIoClient() override;
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    void On(std::string event, EventHandler handler) override;
    void OnConnect(ConnectHandler handler) override;
    void OnDisconnect(DisconnectHandler handler) override;
    void Emit(std::string_view event, std::string_view json) override;
    bool IsOpen() const override;
    void Reconnect() override;
    // Revision 4: the "sid" of the server's Socket.IO connect packet. Revision 3: the Engine.IO
    // session id of the open packet, since those servers send none with the connect packet (it is
    // also what they name the socket).
    std::string ConnectionId() const override;
    void Close() override;

    std::string LastError() const override;

private:
    struct MainState;
    struct Network;

    std::shared_ptr<MainState> _main;
    std::unique_ptr<Network> _network;
};

} // namespace engine
