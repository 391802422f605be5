/*
 * Turns a base URL into the host, port and request target of the WebSocket, or into a reason for
 * refusing it. Parsing goes from left to right: scheme, authority, host and port, then path, and
 * the first problem found ends it. The encryption rule is applied after the host has been
 * extracted and lowercased, so it judges the same text that is stored in the endpoint. The Host
 * header and the log URL are later built from those stored parts.
 */
#include "engine/net/SocketIoEndpoint.h"

#include <boost/asio/ip/address.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool IsHostNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

// The characters a URL path may hold as they stand (RFC 3986 pchar and "/"). Anything else, above
// all spaces and line breaks, would change the HTTP request the path is written into.
bool IsPathChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~%!$&'()*+,;=:@/").find(c) != std::string_view::npos;
}

SocketIoEndpointResult Refuse(std::string error)
{
    return {std::nullopt, std::move(error)};
}

} // namespace

// Expects IPv6 without brackets, the form FromBaseUrl() stores. The error code overload makes a
// host name a plain false instead of an exception.
bool SocketIoEndpoint::IsIpLiteral(std::string_view host)
{
    boost::system::error_code ec;
    boost::asio::ip::make_address(std::string(host), ec);
    return !ec;
}

// Judges the text alone and resolves no names, so a host name other than "localhost" is not
// loopback even if it points to this machine.
bool SocketIoEndpoint::IsLoopbackHost(std::string_view host)
{
    std::string lower = Lower(host);
    if (lower == "localhost")
        return true;
    boost::system::error_code ec;
    auto address = boost::asio::ip::make_address(lower, ec);
    if (ec)
        return false;
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).is_loopback();
    return address.is_loopback();
}

SocketIoEndpointResult SocketIoEndpoint::FromBaseUrl(std::string_view baseUrl, int engineIoRevision)
{
    if (engineIoRevision != 3 && engineIoRevision != 4)
        return Refuse(fmt::format("unsupported Engine.IO revision {}", engineIoRevision));

    auto schemeEnd = baseUrl.find("://");
    if (schemeEnd == std::string_view::npos)
        return Refuse("the server address is not an absolute URL");
    std::string scheme = Lower(baseUrl.substr(0, schemeEnd));
    SocketIoEndpoint endpoint;
    if (scheme == "https" || scheme == "wss")
        endpoint.secure = true;
    else if (scheme != "http" && scheme != "ws")
        return Refuse(fmt::format("unsupported scheme \"{}\" in the server address", scheme));

    std::string_view rest = baseUrl.substr(schemeEnd + 3);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    std::string_view path;
    // The path stays empty when the authority is followed by nothing, "?" or "#". Without a query
    // or fragment the computed length is far too large, and substr cuts it to the end of the text.
    if (authority.size() < rest.size() && rest[authority.size()] == '/')
        path = rest.substr(authority.size(), rest.find_first_of("?#", authority.size()) - authority.size());

    // User info would be a credential in the address; it is refused without echoing it.
    if (authority.find('@') != std::string_view::npos)
        return Refuse("user information in the server address is not supported");

    std::string_view hostPart;
    std::string_view portPart;
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos)
            return Refuse("malformed IPv6 address in the server address");
        // In "[::1]:80" the bracket closes at index 4, so the host is the 3 characters "::1" and
        // the port text is "80".
        hostPart = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':')
                return Refuse("malformed server address");
            portPart = after.substr(1);
        }
        boost::system::error_code ec;
        boost::asio::ip::make_address_v6(std::string(hostPart), ec);
        if (ec)
            return Refuse("malformed IPv6 address in the server address");
    } else {
        // Splits at the first colon. An IPv6 address without brackets, such as "::1", therefore
        // leaves an empty host and is refused below.
        auto colon = authority.find(':');
        hostPart = authority.substr(0, colon);
        if (colon != std::string_view::npos)
            portPart = authority.substr(colon + 1);
        if (!std::all_of(hostPart.begin(), hostPart.end(), IsHostNameChar))
            return Refuse("malformed host name in the server address");
    }
    if (hostPart.empty())
        return Refuse("the server address has no host");
    endpoint.host = Lower(hostPart);

    // A bare trailing colon, as in "host:", also gets the scheme's default port.
    if (portPart.empty()) {
        endpoint.port = endpoint.secure ? "443" : "80";
    } else {
        unsigned port = 0;
        auto [end, ec] = std::from_chars(portPart.data(), portPart.data() + portPart.size(), port);
        // The number must use up the whole text, so "80a" and "1:2" are refused, as are values too
        // large for the type. Writing it back from the number turns "0080" into "80".
        if (ec != std::errc() || end != portPart.data() + portPart.size() || port == 0 || port > 65535)
            return Refuse("malformed port in the server address");
        endpoint.port = std::to_string(port);
    }

    if (!endpoint.secure && !IsLoopbackHost(endpoint.host))
        return Refuse(fmt::format("refusing an unencrypted connection to {}: use https or wss", endpoint.host));

    if (!std::all_of(path.begin(), path.end(), IsPathChar))
        return Refuse("malformed path in the server address");

    // Relative resolution of "socket.io/": keep the base path up to its last slash.
    std::string_view directory = path.substr(0, path.rfind('/') + 1);
    // With no path, rfind gives npos, adding 1 wraps it to 0 and the directory is empty; the
    // target still has to start with a slash.
    if (directory.empty())
        directory = "/";
    endpoint.target = fmt::format("{}socket.io/?EIO={}&transport=websocket", directory, engineIoRevision);
    return {std::move(endpoint), {}};
}

std::string SocketIoEndpoint::HostHeader() const
{
    // A colon can only come from an IPv6 literal, since FromBaseUrl() allows none in host names.
    // Without the brackets, the port in "::1:80" would read as part of the address.
    if (host.find(':') != std::string::npos)
        return fmt::format("[{}]:{}", host, port);
    return fmt::format("{}:{}", host, port);
}

std::string SocketIoEndpoint::Url() const
{
    return fmt::format("{}://{}{}", secure ? "wss" : "ws", HostHeader(), target);
}

} // namespace engine
