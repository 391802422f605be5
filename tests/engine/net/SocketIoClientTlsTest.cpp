// The client's transport rules: plain WebSocket only to this machine, TLS with the certificate
// chain and the host name checked everywhere else.
#include "engine/net/SocketIoClient.h"

#include "NodeEchoServer.h"
#include "SocketIoTestSupport.h"
#include "TestCertificate.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using engine::SocketIoClient;
using engine::SocketIoSettings;
using enginetest::ClientRecorder;
using enginetest::DrainUntil;
using enginetest::NodeEchoServer;
using enginetest::TestCertificate;

TEST(SocketIoClientTls, RefusesPlainWebSocketToAnotherHostAndStaysClosed)
{
    enginetest::CapturedLog log;
    engine::MainThreadQueue queue;
    SocketIoClient client(queue, "http://game.example.com/", {});
    ClientRecorder recorder;
    recorder.Attach(client, {});
    ASSERT_TRUE(DrainUntil(queue, [&] { return !recorder.disconnects.empty(); }));
    EXPECT_NE(recorder.disconnects[0].find("unencrypted"), std::string::npos) << recorder.disconnects[0];
    EXPECT_EQ(client.LastError(), recorder.disconnects[0]);
    EXPECT_FALSE(client.IsOpen());
    client.Reconnect();
    ASSERT_TRUE(DrainUntil(queue, [&] { return log.Contains("not reconnecting"); }));
    EXPECT_TRUE(recorder.connects.empty());
}

TEST(SocketIoClientTls, VerifiesTheCertificateChainAndTheHostName)
{
    struct Case {
        const char* subjectAltName;
        bool trusted;
        const char* host;
        const char* errorPart; // nullptr: connects
    };
    const Case cases[] = {
        {"DNS:localhost,IP:127.0.0.1", false, "localhost", "self-signed certificate"},
        {"DNS:localhost,IP:127.0.0.1", true, "localhost", nullptr},
        {"DNS:localhost,IP:127.0.0.1", true, "127.0.0.1", nullptr},
        {"DNS:game.example.com", true, "localhost", "hostname mismatch"},
        {"DNS:localhost", true, "127.0.0.1", "IP address mismatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subjectAltName << (c.trusted ? " trusted" : " untrusted") << " via " << c.host);
        enginetest::TemporaryFolder folder;
        auto certificate = TestCertificate::SelfSigned(c.subjectAltName);
        NodeEchoServer server({.tlsKeyFile = folder.Write("key.pem", certificate.keyPem),
            .tlsCertFile = folder.Write("cert.pem", certificate.certificatePem)});

        enginetest::CapturedLog log;
        engine::MainThreadQueue queue;
        SocketIoSettings settings;
        settings.engineIoRevision = 4;
        settings.reconnection.initialDelay = 20ms;
        if (c.trusted)
            settings.extraTrustedCertificates = certificate.certificatePem;
        SocketIoClient client(queue, server.BaseUrl("https", c.host), settings);
        ClientRecorder recorder;
        recorder.Attach(client, {"echo"});

        if (c.errorPart) {
            ASSERT_TRUE(DrainUntil(queue, [&] { return !client.LastError().empty(); }));
            EXPECT_NE(client.LastError().find("TLS handshake"), std::string::npos) << client.LastError();
            EXPECT_NE(client.LastError().find(c.errorPart), std::string::npos) << client.LastError();
            EXPECT_TRUE(recorder.connects.empty());
        } else {
            // A burst, which leaves in one write through TLS as well.
            std::vector<std::string> payloads{R"({"over":"tls"})", nlohmann::json(std::string(70000, 't')).dump()};
            for (int i = 0; i < 30; ++i)
                payloads.push_back(std::to_string(i));
            for (const auto& payload : payloads)
                client.Emit("echo", payload);
            ASSERT_TRUE(DrainUntil(queue, [&] { return recorder.Received("echo").size() >= payloads.size(); })) << client.LastError();
            EXPECT_EQ(recorder.Received("echo"), payloads);
        }
    }
}

TEST(SocketIoClientTls, UnusableTrustedCertificatesAreRefused)
{
    enginetest::CapturedLog log;
    engine::MainThreadQueue queue;
    SocketIoSettings settings;
    settings.extraTrustedCertificates = "-----BEGIN CERTIFICATE-----\nnot base64\n-----END CERTIFICATE-----\n";
    SocketIoClient client(queue, "https://game.example.com/", settings);
    ASSERT_TRUE(DrainUntil(queue, [&] { return !client.LastError().empty(); }));
    EXPECT_NE(client.LastError().find("cannot set up TLS"), std::string::npos) << client.LastError();
}

} // namespace
