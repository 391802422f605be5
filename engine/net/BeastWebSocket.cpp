#include "engine/net/BeastWebSocket.h"

#include "engine/net/WebSocketFrame.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// Answers arrive gzip-compressed and base64-encoded; anything larger is not a message of ours.
constexpr std::size_t MAX_MESSAGE_BYTES = 16 * 1024 * 1024;
// The opening handshake is bounded by the connection's own time-out; this bounds the closing one.
constexpr auto CLOSE_HANDSHAKE_TIMEOUT = std::chrono::seconds(5);
constexpr const char* USER_AGENT = "vorl";

// Mask keys for the frames framed here. RFC 6455 asks for keys no one can foresee: they come from
// OpenSSL's generator, a block at a time, since one draw costs more than framing and masking a
// request.
class MaskKeys {
public:
    // Nothing when the generator fails.
    std::optional<std::uint32_t> Next()
    {
        if (_next == _keys.size()) {
            if (RAND_bytes(reinterpret_cast<unsigned char*>(_keys.data()), static_cast<int>(sizeof _keys)) != 1) {
                ERR_clear_error();
                return std::nullopt;
            }
            _next = 0;
        }
        return _keys[_next++];
    }

private:
    std::array<std::uint32_t, 64> _keys{};
    std::size_t _next = _keys.size();
};

template <bool Tls>
class Socket final : public IWebSocket, public std::enable_shared_from_this<Socket<Tls>> {
public:
    using Transport = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

    Socket(asio::io_context& io, std::shared_ptr<asio::ssl::context> tls)
        : _tls(std::move(tls))
        , _resolver(io)
        , _ws(MakeStream(io, _tls.get()))
    {
    }

    void AsyncOpen(const SocketIoEndpoint& endpoint, OpenHandler handler) override
    {
        _endpoint = endpoint;
        _onOpen = std::move(handler);
        _resolver.async_resolve(_endpoint.host, _endpoint.port,
            [self = this->shared_from_this()](error_code ec, tcp::resolver::results_type results) {
                self->OnResolve(ec, std::move(results));
            });
    }

    void AsyncRead(ReadHandler handler) override
    {
        _ws.async_read(_readBuffer, [self = this->shared_from_this(), handler = std::move(handler)](error_code ec, std::size_t) {
            std::string frame = beast::buffers_to_string(self->_readBuffer.data());
            self->_readBuffer.consume(self->_readBuffer.size());
            handler(ec, std::move(frame), !ec && self->_ws.got_binary());
        });
    }

    void AsyncWrite(std::vector<std::string> frames, WriteHandler handler) override
    {
        // Frames are framed here and go out in one write of the socket, however many were queued
        // together: the stream's own write takes a few microseconds more a frame, and a write costs
        // the network thread about as much as the request's own work.
        // HAZARD: that write passes by the stream, which cannot then tell it from its own writes. The
        // only frames the stream writes by itself are the answers to the server's control frames
        // (its own keep-alive pings are off, and it closes only when asked, after the writes), so
        // once the server has sent one every frame goes through the stream, one at a time. Servers
        // that speak Engine.IO keep their heartbeat in its own packets and send none but the close.
        if (frames.empty() || _controlSeen)
            return SendThroughStream(std::move(frames), std::move(handler));
        _writing.clear();
        for (const std::string& frame : frames) {
            auto key = _maskKeys.Next();
            if (!key)
                return SendThroughStream(std::move(frames), std::move(handler));
            WebSocketFrame::AppendMaskedText(_writing, frame, *key);
        }
        asio::async_write(_ws.next_layer(), asio::buffer(_writing),
            [self = this->shared_from_this(), handler = std::move(handler)](error_code ec, std::size_t) { handler(ec); });
    }

    void AsyncClose(CloseHandler handler) override
    {
        _ws.async_close(websocket::close_code::normal,
            [self = this->shared_from_this(), handler = std::move(handler)](error_code) { handler(); });
    }

    void Abort() override
    {
        _resolver.cancel();
        error_code ignored;
        beast::get_lowest_layer(_ws).socket().close(ignored);
    }

private:
    static websocket::stream<Transport> MakeStream(asio::io_context& io, asio::ssl::context* tls)
    {
        if constexpr (Tls)
            return websocket::stream<Transport>(io, *tls);
        else
            return websocket::stream<Transport>(io);
    }

    void SendThroughStream(std::vector<std::string> frames, WriteHandler handler)
    {
        _frames = std::move(frames);
        _nextFrame = 0;
        _onWritten = std::move(handler);
        WriteFrame();
    }

    void WriteFrame()
    {
        if (_nextFrame == _frames.size()) {
            _frames.clear();
            std::exchange(_onWritten, nullptr)({});
            return;
        }
        _ws.text(true);
        _ws.async_write(asio::buffer(_frames[_nextFrame]), [self = this->shared_from_this()](error_code ec, std::size_t) {
            if (ec) {
                self->_frames.clear();
                return std::exchange(self->_onWritten, nullptr)(ec);
            }
            ++self->_nextFrame;
            self->WriteFrame();
        });
    }

    void Fail(std::string_view step, error_code ec, std::string_view more = {})
    {
        auto handler = std::exchange(_onOpen, nullptr);
        handler(more.empty() ? fmt::format("{}: {}", step, ec.message()) : fmt::format("{}: {} ({})", step, ec.message(), more));
    }

    void OnResolve(error_code ec, tcp::resolver::results_type results)
    {
        if (ec)
            return Fail("resolving " + _endpoint.host, ec);
        beast::get_lowest_layer(_ws).async_connect(results,
            [self = this->shared_from_this()](error_code connectEc, const tcp::endpoint&) { self->OnConnect(connectEc); });
    }

    void OnConnect(error_code ec)
    {
        if (ec)
            return Fail("connecting", ec);
        // Every frame is a whole message the other side waits for: send it at once, never held back
        // to be joined with the next one (Nagle's algorithm).
        error_code ignored;
        beast::get_lowest_layer(_ws).socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (Tls) {
            SSL* ssl = _ws.next_layer().native_handle();
            // SNI takes host names only; an address is checked against the certificate's IP entries.
            bool isAddress = SocketIoEndpoint::IsIpLiteral(_endpoint.host);
            bool configured = isAddress
                ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), _endpoint.host.c_str()) == 1
                : SSL_set_tlsext_host_name(ssl, _endpoint.host.c_str()) == 1 && SSL_set1_host(ssl, _endpoint.host.c_str()) == 1;
            if (!configured)
                return Fail("TLS set-up", error_code(static_cast<int>(ERR_get_error()), asio::error::get_ssl_category()));
            SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            _ws.next_layer().async_handshake(asio::ssl::stream_base::client,
                [self = this->shared_from_this()](error_code tlsEc) { self->OnTlsHandshake(tlsEc); });
        } else {
            StartWebSocketHandshake();
        }
    }

    void OnTlsHandshake(error_code ec)
    {
        if constexpr (Tls) {
            if (ec) {
                long verify = SSL_get_verify_result(_ws.next_layer().native_handle());
                return Fail("TLS handshake", ec, verify == X509_V_OK ? "" : X509_verify_cert_error_string(verify));
            }
        }
        StartWebSocketHandshake();
    }

    void StartWebSocketHandshake()
    {
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = CLOSE_HANDSHAKE_TIMEOUT;
        timeout.idle_timeout = websocket::stream_base::none();
        // Engine.IO runs its own heartbeat.
        timeout.keep_alive_pings = false;
        _ws.set_option(timeout);
        _ws.set_option(websocket::stream_base::decorator(
            [](websocket::request_type& request) { request.set(beast::http::field::user_agent, USER_AGENT); }));
        _ws.read_message_max(MAX_MESSAGE_BYTES);
        _ws.control_callback([this](websocket::frame_type, beast::string_view) { _controlSeen = true; });
        _ws.async_handshake(_endpoint.HostHeader(), _endpoint.target,
            [self = this->shared_from_this()](error_code ec) { self->OnWebSocketHandshake(ec); });
    }

    void OnWebSocketHandshake(error_code ec)
    {
        if (ec)
            return Fail("WebSocket handshake", ec);
        std::exchange(_onOpen, nullptr)({});
    }

    std::shared_ptr<asio::ssl::context> _tls;
    tcp::resolver _resolver;
    websocket::stream<Transport> _ws;
    SocketIoEndpoint _endpoint;
    OpenHandler _onOpen;
    beast::flat_buffer _readBuffer;
    // Frames framed here, written in one go.
    std::string _writing;
    MaskKeys _maskKeys;
    // Frames written one after the other through the stream.
    std::vector<std::string> _frames;
    std::size_t _nextFrame = 0;
    WriteHandler _onWritten;
    bool _controlSeen = false;
};

} // namespace

std::shared_ptr<asio::ssl::context> BeastWebSocket::CreateTlsContext(std::string_view extraTrustedPem)
{
    auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
    context->set_default_verify_paths();
    context->set_verify_mode(asio::ssl::verify_peer);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    if (!extraTrustedPem.empty())
        context->add_certificate_authority(asio::buffer(extraTrustedPem.data(), extraTrustedPem.size()));
    return context;
}

std::shared_ptr<IWebSocket> BeastWebSocket::Create(asio::io_context& io, std::shared_ptr<asio::ssl::context> tls)
{
    if (tls)
        return std::make_shared<Socket<true>>(io, std::move(tls));
    return std::make_shared<Socket<false>>(io, nullptr);
}

} // namespace engine
