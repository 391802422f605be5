/*
 * Checks a download address and splits it into the parts a connection and a request need. Parse
 * cuts the text in a fixed order, scheme, fragment, authority, target, then host and port, and
 * stops at the first part that breaks a rule. What it returns is normalised: scheme and host are
 * lower-cased and the port is always filled in, which HostHeader relies on when it compares the
 * port with the default.
 */
#include "engine/net/WebAddress.h"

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
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool IsHostNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

// RFC 3986 pchar, "/" and "?": anything else (blanks, line breaks, quotes) would change the
// request line the target is written into.
bool IsTargetChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~%!$&'()*+,;=:@/?").find(c) != std::string_view::npos;
}

} // namespace

Expected<WebAddress> WebAddress::Parse(std::string_view url)
{
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos)
        return Unexpected(std::string("not an absolute address"));
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    WebAddress address;
    if (scheme == "https")
        address.secure = true;
    else if (scheme != "http")
        return Unexpected(fmt::format("the scheme \"{}\" is not http or https", scheme));

    std::string_view rest = url.substr(schemeEnd + 3);
    // Cut first, so that a "/", "?" or "@" inside the fragment is not taken for part of the
    // address.
    if (const auto fragment = rest.find('#'); fragment != std::string_view::npos)
        rest = rest.substr(0, fragment);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?"));
    std::string_view target = rest.substr(authority.size());
    if (authority.find('@') != std::string_view::npos)
        return Unexpected(std::string("user information in an address is not supported"));

    std::string_view host;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos)
            return Unexpected(std::string("a malformed IPv6 address"));
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':')
                return Unexpected(std::string("a malformed address"));
            port = after.substr(1);
        }
        boost::system::error_code ec;
        boost::asio::ip::make_address_v6(std::string(host), ec);
        if (ec)
            return Unexpected(std::string("a malformed IPv6 address"));
    } else {
        // An IPv6 literal without brackets fails here: "::1" splits at its first colon, which
        // leaves an empty host.
        const auto colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string_view::npos)
            port = authority.substr(colon + 1);
        if (!std::all_of(host.begin(), host.end(), IsHostNameChar))
            return Unexpected(std::string("a malformed host name"));
    }
    if (host.empty())
        return Unexpected(std::string("an address without a host"));
    address.host = Lower(host);
    // Also taken for a bare colon, as in "host:".
    if (port.empty()) {
        address.port = address.secure ? "443" : "80";
    } else {
        unsigned number = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
        // The end check refuses trailing text such as "80a", which from_chars would accept as 80.
        // Writing the number back drops leading zeros, so "0443" becomes "443" and counts as the
        // default port.
        if (ec != std::errc() || end != port.data() + port.size() || number == 0 || number > 65535)
            return Unexpected(std::string("a malformed port"));
        address.port = std::to_string(number);
    }
    if (!address.secure && !SocketIoEndpoint::IsLoopbackHost(address.host))
        return Unexpected(fmt::format("refusing an unencrypted download from {}: only https is allowed there", address.host));
    if (!std::all_of(target.begin(), target.end(), IsTargetChar))
        return Unexpected(std::string("a malformed path"));
    // "?q=1" becomes "/?q=1", since a request target has to start with a slash.
    address.target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
    return address;
}

std::string WebAddress::HostHeader() const
{
    // Only an IPv6 literal can hold a colon here, because IsHostNameChar refuses it in names. For
    // "::1" with port 8080 the result is "[::1]:8080".
    const std::string shown = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port == (secure ? "443" : "80"))
        return shown;
    return shown + ":" + port;
}

} // namespace engine
