#pragma once

#include "engine/net/SocketIoEndpoint.h"

#include <boost/system/error_code.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A WebSocket client connection as the Engine.IO layer uses it. Everything, handlers included,
// happens on the network thread; at most one read and one write (or close) are in flight.
class IWebSocket {
public:
    // An empty text means the socket is open; otherwise it says which step failed and why.
    using OpenHandler = std::function<void(std::string error)>;
    using ReadHandler = std::function<void(boost::system::error_code, std::string frame, bool binary)>;
    using WriteHandler = std::function<void(boost::system::error_code)>;
    using CloseHandler = std::function<void()>;

    virtual ~IWebSocket() = default;

    // Resolves, connects, runs the TLS handshake when the endpoint is secure, then the WebSocket one.
    virtual void AsyncOpen(const SocketIoEndpoint& endpoint, OpenHandler handler) = 0;
    virtual void AsyncRead(ReadHandler handler) = 0;
    // Sends text frames, one message each, in order; the handler runs once all are written or
    // the first failed.
    virtual void AsyncWrite(std::vector<std::string> frames, WriteHandler handler) = 0;
    // The closing handshake; the handler runs when it is over, whatever its outcome.
    virtual void AsyncClose(CloseHandler handler) = 0;
    // Drops the connection at once; pending operations end with operation_aborted.
    virtual void Abort() = 0;
};

} // namespace engine
