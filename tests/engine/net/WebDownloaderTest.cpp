// Downloads of pictures and files: the address rules of the server link, a time-out, a size cap,
// only a 200 answer counts, and results reach the main thread only while the downloader lives.
#include "engine/net/WebAddress.h"
#include "engine/net/WebDownloader.h"

#include "SocketIoTestSupport.h"
#include "TestCertificate.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

TEST(WebAddress, TakesHttpsAnywhereAndPlainHttpFromThisMachineOnly)
{
    struct Case {
        const char* url;
        const char* parsed; // secure host port target, or the start of the error
    };
    const Case cases[] = {
        {"https://cdn.example.org/news/a.png", "1 cdn.example.org 443 /news/a.png"},
        {"HTTPS://CDN.example.org:8443/a.png?x=1#top", "1 cdn.example.org 8443 /a.png?x=1"},
        {"http://127.0.0.1:3000/news/a.png", "0 127.0.0.1 3000 /news/a.png"},
        {"http://localhost", "0 localhost 80 /"},
        {"http://[::1]:8080/a", "0 ::1 8080 /a"},
        {"http://cdn.example.org/a.png", "refusing an unencrypted download from cdn.example.org"},
        {"ftp://example.org/a.png", "the scheme \"ftp\" is not http or https"},
        {"https://user:secret@example.org/a.png", "user information in an address is not supported"},
        {"https://example.org/a b.png", "a malformed path"},
        {"https://example.org/a\r\nHost: evil", "a malformed path"},
        {"https://example.org:0/a", "a malformed port"},
        {"/news/a.png", "not an absolute address"},
    };
    for (const Case& c : cases) {
        const auto address = engine::WebAddress::Parse(c.url);
        const std::string got = address ? std::to_string(address->secure) + " " + address->host + " " + address->port + " " + address->target
                                        : address.Error();
        EXPECT_EQ(got.substr(0, std::string(c.parsed).size()), c.parsed) << c.url << " gave " << got;
    }
    EXPECT_EQ(engine::WebAddress::Parse("http://127.0.0.1:3000/a")->HostHeader(), "127.0.0.1:3000");
    EXPECT_EQ(engine::WebAddress::Parse("https://example.org/a")->HostHeader(), "example.org");
}

// A server on a loopback port of its own that answers each request as the test says, over TLS
// when given a certificate.
class Server {
public:
    // The answer to the request line; none: the connection is held open without an answer.
    using Answer = std::function<std::optional<std::string>(const std::string& request)>;

    explicit Server(Answer answer, std::optional<enginetest::TestCertificate> certificate = std::nullopt)
        : _answer(std::move(answer)), _acceptor(_io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)),
          _endpoint(_acceptor.local_endpoint())
    {
        if (certificate) {
            _tls.emplace(asio::ssl::context::tls_server);
            _tls->use_certificate_chain(asio::buffer(certificate->certificatePem));
            _tls->use_private_key(asio::buffer(certificate->keyPem), asio::ssl::context::pem);
        }
        _thread = std::thread([this] { Serve(); });
    }
    ~Server()
    {
        _stopping = true;
        boost::system::error_code ignored;
        // Wakes the accept with a connection of our own.
        tcp::socket wake(_io);
        wake.connect(_endpoint, ignored);
        _thread.join();
    }

    std::string Url(const std::string& path, const char* scheme = "http") const
    {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(_endpoint.port()) + path;
    }
    std::atomic<int> requests{0};

private:
    template<class Stream>
    void Handle(Stream& stream)
    {
        asio::streambuf buffer;
        boost::system::error_code ec;
        asio::read_until(stream, buffer, "\r\n\r\n", ec);
        if (ec)
            return;
        ++requests;
        std::string request(asio::buffers_begin(buffer.data()), asio::buffers_end(buffer.data()));
        if (auto answer = _answer(request.substr(0, request.find("\r\n"))))
            asio::write(stream, asio::buffer(*answer), ec);
        else
            while (!_stopping)
                std::this_thread::sleep_for(5ms);
    }

    void Serve()
    {
        while (!_stopping) {
            tcp::socket socket(_io);
            boost::system::error_code ec;
            _acceptor.accept(socket, ec);
            if (ec || _stopping)
                return;
            if (_tls) {
                asio::ssl::stream<tcp::socket&> secure(socket, *_tls);
                secure.handshake(asio::ssl::stream_base::server, ec);
                if (!ec)
                    Handle(secure);
            } else {
                Handle(socket);
            }
        }
    }

    Answer _answer;
    asio::io_context _io;
    tcp::acceptor _acceptor;
    // Read before the thread starts: the acceptor itself belongs to the server's thread.
    tcp::endpoint _endpoint;
    std::optional<asio::ssl::context> _tls;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

std::string Http(int status, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Downloads one address and waits for its end.
engine::WebDownloadResult Download(engine::WebDownloader& downloader, engine::MainThreadQueue& queue, const std::string& url)
{
    std::optional<engine::WebDownloadResult> result;
    downloader.Get(url, [&](engine::WebDownloadResult done) { result = std::move(done); });
    EXPECT_TRUE(enginetest::DrainUntil(queue, [&] { return result.has_value(); }));
    return result.value_or(engine::WebDownloadResult{{}, "(no result)"});
}

TEST(WebDownloader, OnlyAWholeAnswerOf200WithinTheCapAndTheTimeOutIsABody)
{
    Server server([](const std::string& line) -> std::optional<std::string> {
        if (line.starts_with("GET /picture.png HTTP/1.1"))
            return Http(200, "PNG bytes");
        if (line.starts_with("GET /large"))
            return Http(200, std::string(2000, 'x'));
        if (line.starts_with("GET /silent"))
            return std::nullopt;
        if (line.starts_with("GET /moved"))
            return "HTTP/1.1 302 Found\r\nLocation: /picture.png\r\nContent-Length: 0\r\n\r\n";
        return Http(404, "not here");
    });
    engine::MainThreadQueue queue;
    engine::WebDownloader downloader(queue, {.timeout = 500ms, .maxBytes = 1000});
    struct Case {
        const char* path;
        const char* body;
        const char* error;
    };
    const Case cases[] = {
        {"/picture.png", "PNG bytes", ""},
        {"/missing.png", "", "HTTP status 404"},
        {"/moved", "", "HTTP status 302"},
        {"/large", "", "the answer is larger than 1000 bytes"},
        {"/silent", "", "no answer within 500 ms"},
    };
    for (const Case& c : cases) {
        const auto result = Download(downloader, queue, server.Url(c.path));
        EXPECT_EQ(result.body, c.body) << c.path;
        EXPECT_EQ(result.error, c.error) << c.path;
    }
    const auto refused = Download(downloader, queue, "http://cdn.example.org/picture.png");
    EXPECT_EQ(refused.error.substr(0, 16), "refused address:");
    EXPECT_EQ(server.requests.load(), 5) << "a refused address is never asked";
}

TEST(WebDownloader, HttpsChecksTheCertificateAndItsName)
{
    const auto certificate = enginetest::TestCertificate::SelfSigned("DNS:localhost,IP:127.0.0.1");
    Server server([](const std::string&) { return Http(200, "secret picture"); }, certificate);
    engine::MainThreadQueue queue;
    engine::WebDownloader untrusted(queue, {.timeout = 5s});
    EXPECT_NE(Download(untrusted, queue, server.Url("/a.png", "https")).error.find("TLS handshake"), std::string::npos);
    engine::WebDownloader trusted(queue, {.timeout = 5s, .extraTrustedCertificates = certificate.certificatePem});
    EXPECT_EQ(Download(trusted, queue, server.Url("/a.png", "https")).body, "secret picture");

    const auto other = enginetest::TestCertificate::SelfSigned("DNS:cdn.example.org");
    Server wrongName([](const std::string&) { return Http(200, "x"); }, other);
    engine::WebDownloader trustsOther(queue, {.timeout = 5s, .extraTrustedCertificates = other.certificatePem});
    EXPECT_NE(Download(trustsOther, queue, wrongName.Url("/a.png", "https")).error.find("TLS handshake"), std::string::npos);
}

TEST(WebDownloader, NoResultArrivesAfterTheDownloaderIsGone)
{
    Server server([](const std::string&) { return Http(200, "late"); });
    engine::MainThreadQueue queue;
    bool called = false;
    {
        engine::WebDownloader downloader(queue);
        downloader.Get(server.Url("/a.png"), [&](engine::WebDownloadResult) { called = true; });
        const auto until = std::chrono::steady_clock::now() + 5s;
        while (server.requests.load() == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(5ms);
        std::this_thread::sleep_for(50ms);
    }
    queue.Drain();
    EXPECT_FALSE(called);
}

} // namespace
