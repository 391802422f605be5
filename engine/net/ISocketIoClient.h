#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A Socket.IO client on the main namespace "/", as the game's server link sees it. Payloads stay
// raw JSON text in both directions: the client never decodes or re-encodes them.
//
// Every callback runs on the main thread. Handlers registered right after construction miss
// nothing, because callbacks are only ever delivered from a later main-thread turn. An exception
// thrown by a handler is logged and the client goes on.
class ISocketIoClient {
public:
    // Receives the raw JSON text of the event's first argument, or the empty text when the event
    // came without one.
    using EventHandler = std::function<void(const std::string& json)>;
    using ConnectHandler = std::function<void()>;
    // Reasons are the Socket.IO client's usual ones: "transport close", "transport error",
    // "ping timeout", "io server disconnect", "io client disconnect".
    using DisconnectHandler = std::function<void(const std::string& reason)>;

    virtual ~ISocketIoClient() = default;

    // One handler per event name; a later registration replaces the earlier one, an empty
    // handler removes it.
    virtual void On(std::string event, EventHandler handler) = 0;
    virtual void OnConnect(ConnectHandler handler) = 0;
    virtual void OnDisconnect(DisconnectHandler handler) = 0;

    // Sends the event with one argument given as JSON text (e.g. "\"global\"" or a JSON string
    // literal holding an envelope); an empty text sends the event without an argument. Emits made
    // while the link is down are kept and go out in order once it is up again. Text that is not
    // valid JSON is refused with a log line and never sent.
    virtual void Emit(std::string_view event, std::string_view json) = 0;

    // True from the connect callback until the next disconnect callback.
    virtual bool IsOpen() const = 0;
    // Opens the link now when it is closed or waiting to retry; does nothing while a connection
    // is being opened or is open, so it never leads to a second connection.
    virtual void Reconnect() = 0;
    // The id the server gave this connection; empty while the link is not open.
    virtual std::string ConnectionId() const = 0;
    // Closes the link and stops reconnecting until Reconnect(). Emits made afterwards wait for it.
    virtual void Close() = 0;
    // Why the last connection attempt failed or the address was refused; empty before any failure
    // and for clients that cannot tell.
    virtual std::string LastError() const { return {}; }
};

} // namespace engine
