/*
 * Downloads addresses over HTTP or HTTPS on one network thread and hands the results back through
 * the main thread's queue. Get checks the address on the calling thread, prepares TLS when it is
 * first needed and posts a Fetch to the io_context. The Fetch then runs as a chain of asynchronous
 * steps, each handler starting the next, until Finish delivers a body or an error text. Since a
 * single thread runs the io_context, the steps and the deadline never overlap and need no locks.
 * Shutting down abandons whatever is still running without calling back.
 */
#include "engine/net/WebDownloader.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/net/BeastWebSocket.h"
#include "engine/net/SocketIoEndpoint.h"
#include "engine/net/WebAddress.h"
#include "engine/platform/Log.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <thread>
#include <type_traits>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

constexpr const char* USER_AGENT = "vorl";
// A longer answer header makes the header read fail, which ends the download.
constexpr std::uint32_t MAX_HEADER_BYTES = 16 * 1024;

// Hands one result to the main thread, unless the downloader went first.
using Deliver = std::function<void(IWebDownloader::Done, WebDownloadResult)>;

// One download, its steps in order, each starting with its error check. The deadline covers them
// all: when it passes, the socket closes and the pending step fails.
template<bool Tls>
class Fetch final : public std::enable_shared_from_this<Fetch<Tls>> {
public:
    using Stream = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

    Fetch(asio::io_context& io, asio::ssl::context* tls, WebAddress address, const WebDownloadSettings& settings,
          IWebDownloader::Done done, Deliver deliver)
        : _resolver(io), _stream(MakeStream(io, tls)), _deadline(io), _address(std::move(address)), _settings(settings),
          _done(std::move(done)), _deliver(std::move(deliver))
    {
    }

    // The object must already be owned by a shared_ptr. Each handler holds a reference to it, and
    // nothing else does, so a Fetch lives exactly as long as it has a handler waiting.
    void Start()
    {
        _deadline.expires_after(_settings.timeout);
        _deadline.async_wait([self = this->shared_from_this()](error_code ec) { self->OnDeadline(ec); });
        _resolver.async_resolve(_address.host, _address.port,
            [self = this->shared_from_this()](error_code ec, tcp::resolver::results_type results) {
                self->OnResolve(ec, std::move(results));
            });
    }

private:
    static Stream MakeStream(asio::io_context& io, asio::ssl::context* tls)
    {
        // Decided at compile time, because a plain stream cannot be built from a TLS context. The
        // pointer is only dereferenced for TLS, so plain fetches may pass null.
        if constexpr (Tls)
            return Stream(io, *tls);
        else
            return Stream(io);
    }

    void OnDeadline(error_code ec)
    {
        // An error means that Finish cancelled the timer. The flag covers a timer that had already
        // expired, with its handler queued, when the download finished.
        if (ec || _finished)
            return;
        _timedOut = true;
        // Which step is pending is not known here, so both are stopped: the cancel ends name
        // resolution, the close ends connecting, handshake, writing and reading. The step's own
        // handler then reports through Fail.
        _resolver.cancel();
        error_code ignored;
        beast::get_lowest_layer(_stream).socket().close(ignored);
    }

    void Finish(WebDownloadResult result)
    {
        // _done and _deliver can be used once only, as _done is moved away below.
        if (_finished)
            return;
        _finished = true;
        // Without this the timer's handler would keep the whole object, body buffer included,
        // alive until the time-out.
        _deadline.cancel();
        error_code ignored;
        beast::get_lowest_layer(_stream).socket().close(ignored);
        _deliver(std::move(_done), std::move(result));
    }

    void Fail(std::string_view step, error_code ec, std::string_view more = {})
    {
        // After a time-out the step's error merely says that it was aborted, so the real cause is
        // given instead.
        if (_timedOut)
            return Finish({{}, fmt::format("no answer within {} ms", _settings.timeout.count())});
        Finish({{}, more.empty() ? fmt::format("{}: {}", step, ec.message()) : fmt::format("{}: {} ({})", step, ec.message(), more)});
    }

    void OnResolve(error_code ec, tcp::resolver::results_type results)
    {
        if (ec)
            return Fail("resolving " + _address.host, ec);
        beast::get_lowest_layer(_stream).async_connect(results,
            [self = this->shared_from_this()](error_code connectEc, const tcp::endpoint&) { self->OnConnect(connectEc); });
    }

    void OnConnect(error_code ec)
    {
        if (ec)
            return Fail("connecting", ec);
        if constexpr (Tls) {
            SSL* ssl = _stream.native_handle();
            // SNI takes host names only; an address is checked against the certificate's IP entries.
            const bool isAddress = SocketIoEndpoint::IsIpLiteral(_address.host);
            // OpenSSL does not compare the certificate with the peer's name unless told what to
            // expect. Without this, a valid certificate issued for some other host would pass.
            const bool configured = isAddress
                ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), _address.host.c_str()) == 1
                : SSL_set_tlsext_host_name(ssl, _address.host.c_str()) == 1 && SSL_set1_host(ssl, _address.host.c_str()) == 1;
            if (!configured)
                return Fail("TLS set-up", error_code(static_cast<int>(ERR_get_error()), asio::error::get_ssl_category()));
            // A wildcard must fill its whole label: "*" is accepted, "f*" is not.
            SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            _stream.async_handshake(asio::ssl::stream_base::client,
                [self = this->shared_from_this()](error_code tlsEc) { self->OnTlsHandshake(tlsEc); });
        } else {
            SendRequest();
        }
    }

    void OnTlsHandshake(error_code ec)
    {
        if constexpr (Tls) {
            if (ec) {
                // The handshake error alone does not say what was wrong with the certificate, so
                // the verification result is added. When verification was fine, the text is empty
                // and Fail leaves out the brackets.
                const long verify = SSL_get_verify_result(_stream.native_handle());
                return Fail("TLS handshake", ec, verify == X509_V_OK ? "" : X509_verify_cert_error_string(verify));
            }
        }
        SendRequest();
    }

    void SendRequest()
    {
        _request.version(11);
        _request.method(http::verb::get);
        _request.target(_address.target);
        _request.set(http::field::host, _address.HostHeader());
        _request.set(http::field::user_agent, USER_AGENT);
        // Each Fetch makes one request and closes its socket, so the server need not keep the
        // connection open.
        _request.set(http::field::connection, "close");
        http::async_write(_stream, _request,
            [self = this->shared_from_this()](error_code ec, std::size_t) { self->OnWrite(ec); });
    }

    void OnWrite(error_code ec)
    {
        if (ec)
            return Fail("sending the request", ec);
        // Both limits have to be set before the first read, since the parser applies them while it
        // parses.
        _parser.header_limit(MAX_HEADER_BYTES);
        _parser.body_limit(_settings.maxBytes);
        http::async_read_header(_stream, _buffer, _parser,
            [self = this->shared_from_this()](error_code readEc, std::size_t) { self->OnHeader(readEc); });
    }

    // NOTE: Boost 1.74's parser does not hold a declared Content-Length to the body limit (it does
    // a chunked or unbounded body), so the declared length is checked here before the body is read.
    void OnHeader(error_code ec)
    {
        if (ec == http::error::body_limit)
            return TooLarge();
        if (ec)
            return Fail("reading the answer", ec);
        // With the default cap of 4194304 bytes, a declared length of 5000000 ends here. An answer
        // without a declared length passes on to the parser's own limit.
        if (const auto length = _parser.content_length(); length && *length > _settings.maxBytes)
            return TooLarge();
        // Uses the same buffer and parser again: the header read may already have taken in the
        // start of the body.
        http::async_read(_stream, _buffer, _parser,
            [self = this->shared_from_this()](error_code readEc, std::size_t) { self->OnRead(readEc); });
    }

    void TooLarge()
    {
        Finish({{}, fmt::format("the answer is larger than {} bytes", _settings.maxBytes)});
    }

    void OnRead(error_code ec)
    {
        if (ec == http::error::body_limit)
            return TooLarge();
        if (ec)
            return Fail("reading the answer", ec);
        if (_parser.get().body().size() > _settings.maxBytes)
            return TooLarge();
        const unsigned status = _parser.get().result_int();
        // Looked at only after the body is complete, so an error page over the cap is reported as
        // too large and not by its status.
        if (status != 200)
            return Finish({{}, fmt::format("HTTP status {}", status)});
        Finish({std::move(_parser.get().body()), {}});
    }

    tcp::resolver _resolver;
    Stream _stream;
    asio::steady_timer _deadline;
    WebAddress _address;
    WebDownloadSettings _settings;
    IWebDownloader::Done _done;
    Deliver _deliver;
    // A member and not a local, because the asynchronous write refers to it until it completes.
    http::request<http::empty_body> _request;
    http::response_parser<http::string_body> _parser;
    beast::flat_buffer _buffer;
    bool _finished = false;
    bool _timedOut = false;
};

} // namespace

// What the two threads share. The work guard is built from io and so has to be declared after it;
// the thread is started only once the whole structure exists.
struct WebDownloader::Network {
    Network(MainThreadQueue& queue, WebDownloadSettings downloadSettings)
        : mainThread(queue), settings(std::move(downloadSettings)), work(asio::make_work_guard(io))
    {
    }

    MainThreadQueue& mainThread;
    WebDownloadSettings settings;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work;
    std::shared_ptr<asio::ssl::context> tls;
    // Lives as long as the downloader: results posted after it ended are dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::thread thread;
};

WebDownloader::WebDownloader(MainThreadQueue& mainThread, WebDownloadSettings settings)
    : _network(std::make_unique<Network>(mainThread, std::move(settings)))
{
    // The work guard keeps run() from returning while there is nothing to download.
    _network->thread = std::thread([&io = _network->io] { io.run(); });
}

WebDownloader::~WebDownloader()
{
    _network->work.reset();
    // Makes run() return without waiting for downloads in progress. The join must come before the
    // members go, because handlers on that thread still use them.
    _network->io.stop();
    if (_network->thread.joinable())
        _network->thread.join();
}

void WebDownloader::Get(std::string url, Done done)
{
    Network& network = *_network;
    std::weak_ptr<bool> alive = network.alive;
    MainThreadQueue& queue = network.mainThread;
    Deliver deliver = [&queue, alive](Done finished, WebDownloadResult result) {
        // The queued entry holds nothing of the downloader but the weak flag, so it may run after
        // the downloader has ended. The flag is checked when the entry runs, not when it is
        // posted. An empty callback is skipped, as calling it would throw.
        queue.Post([alive, finished = std::move(finished), result = std::move(result)]() mutable {
            if (alive.lock() && finished)
                finished(std::move(result));
        });
    };
    auto address = WebAddress::Parse(url);
    if (!address) {
        deliver(std::move(done), {{}, "refused address: " + address.Error()});
        return;
    }
    // Made at the first https download and then shared by later ones. If creation throws, tls
    // stays empty and the next Get tries again. Nothing locks this member, so Get must not be
    // called from several threads at once.
    if (address->secure && !network.tls) {
        try {
            network.tls = BeastWebSocket::CreateTlsContext(network.settings.extraTrustedCertificates);
        } catch (const std::exception& e) {
            deliver(std::move(done), {{}, std::string("no TLS context: ") + e.what()});
            return;
        }
    }
    // The Fetch is created on the network thread, so its stream and timer are only used there. The
    // reference to network stays valid because the destructor joins that thread first.
    asio::post(network.io, [&network, address = std::move(*address), done = std::move(done), deliver = std::move(deliver)]() mutable {
        if (address.secure)
            std::make_shared<Fetch<true>>(network.io, network.tls.get(), std::move(address), network.settings, std::move(done), std::move(deliver))->Start();
        else
            std::make_shared<Fetch<false>>(network.io, nullptr, std::move(address), network.settings, std::move(done), std::move(deliver))->Start();
    });
}

} // namespace engine
