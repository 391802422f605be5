#pragma once

#include "engine/net/IWebSocket.h"

#include <memory>
#include <string_view>

namespace boost::asio {
class io_context;
namespace ssl {
class context;
}
} // namespace boost::asio

namespace engine {

// The WebSocket over Boost.Beast: plain TCP, or TLS with the peer's certificate chain and host
// name verified and SNI sent.
class BeastWebSocket {
public:
    // A TLS context trusting the system's certificate store plus extraTrustedPem (may be empty),
    // verifying peers, TLS 1.2 at least. Throws boost::system::system_error on unusable PEM text.
    static std::shared_ptr<boost::asio::ssl::context> CreateTlsContext(std::string_view extraTrustedPem);

    // A plain socket when tls is null.
    static std::shared_ptr<IWebSocket> Create(boost::asio::io_context& io,
        std::shared_ptr<boost::asio::ssl::context> tls);
};

} // namespace engine
