#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SocketIoEndpointResult;

// Where the client's WebSocket goes, derived from the game server's base URL. Plain ws:// is only
// allowed to the local machine; everything else must be TLS.
struct SocketIoEndpoint {
    bool secure = false;
    std::string host;   // as resolved and verified: IPv6 literals without brackets
    std::string port;   // decimal
    std::string target; // path and query of the WebSocket request

    // "socket.io/" is resolved against the base URL as a relative reference, so "http://h/game/"
    // leads to "/game/socket.io/" and "http://h/game" to "/socket.io/"; the base's query and
    // fragment are dropped. http and ws map to ws://, https and wss to wss://.
    static SocketIoEndpointResult FromBaseUrl(std::string_view baseUrl, int engineIoRevision);

    // "localhost", 127.0.0.0/8 and ::1 (also as an IPv4-mapped address).
    static bool IsLoopbackHost(std::string_view host);
    static bool IsIpLiteral(std::string_view host);

    // The Host header value: the port always included, IPv6 literals in brackets.
    std::string HostHeader() const;
    // For log lines.
    std::string Url() const;
};

// Either an endpoint or the reason the base URL is refused.
struct SocketIoEndpointResult {
    std::optional<SocketIoEndpoint> endpoint;
    std::string error;
};

} // namespace engine
