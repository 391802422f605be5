#include "engine/net/SocketIoEndpoint.h"

#include <gtest/gtest.h>

namespace {

using engine::SocketIoEndpoint;

TEST(SocketIoEndpoint, ResolvesSocketIoAgainstTheBaseUrl)
{
    struct Case {
        const char* base;
        int revision;
        bool secure;
        const char* host;
        const char* port;
        const char* target;
    };
    const Case cases[] = {
        {"http://127.0.0.1:3000/", 3, false, "127.0.0.1", "3000", "/socket.io/?EIO=3&transport=websocket"},
        {"http://localhost:1/game/", 4, false, "localhost", "1", "/game/socket.io/?EIO=4&transport=websocket"},
        {"http://localhost:1/game", 3, false, "localhost", "1", "/socket.io/?EIO=3&transport=websocket"},
        {"HTTP://LocalHost", 3, false, "localhost", "80", "/socket.io/?EIO=3&transport=websocket"},
        {"ws://127.5.6.7:9/a/b/?x=1#frag", 4, false, "127.5.6.7", "9", "/a/b/socket.io/?EIO=4&transport=websocket"},
        {"http://localhost:8080?x=/y/", 3, false, "localhost", "8080", "/socket.io/?EIO=3&transport=websocket"},
        {"http://[::1]:8080/", 3, false, "::1", "8080", "/socket.io/?EIO=3&transport=websocket"},
        {"http://[::ffff:127.0.0.1]:1/", 3, false, "::ffff:127.0.0.1", "1", "/socket.io/?EIO=3&transport=websocket"},
        {"https://game.example.com/api/v1/", 3, true, "game.example.com", "443", "/api/v1/socket.io/?EIO=3&transport=websocket"},
        {"wss://game.example.com:8443", 4, true, "game.example.com", "8443", "/socket.io/?EIO=4&transport=websocket"},
        {"https://10.0.0.1/", 3, true, "10.0.0.1", "443", "/socket.io/?EIO=3&transport=websocket"},
    };
    for (const auto& c : cases) {
        auto result = SocketIoEndpoint::FromBaseUrl(c.base, c.revision);
        ASSERT_TRUE(result.endpoint) << c.base << ": " << result.error;
        EXPECT_EQ(result.endpoint->secure, c.secure) << c.base;
        EXPECT_EQ(result.endpoint->host, c.host) << c.base;
        EXPECT_EQ(result.endpoint->port, c.port) << c.base;
        EXPECT_EQ(result.endpoint->target, c.target) << c.base;
    }
}

TEST(SocketIoEndpoint, RefusesUnencryptedRemoteHostsAndMalformedAddresses)
{
    struct Case {
        const char* base;
        int revision;
        const char* errorPart;
    };
    const Case cases[] = {
        {"http://game.example.com/", 3, "unencrypted"},
        {"ws://10.0.0.1:80/", 4, "unencrypted"},
        {"http://127.0.0.1.example.com/", 3, "unencrypted"},
        {"http://127.1/", 3, "unencrypted"},
        {"ftp://localhost/", 3, "scheme"},
        {"localhost:3000", 3, "absolute"},
        {"https://:443/", 3, "no host"},
        {"https://h:0/", 3, "port"},
        {"https://h:65536/", 3, "port"},
        {"https://h:12a/", 3, "port"},
        {"https://h/a b/", 3, "path"},
        {"https://h/a\r\nX-Injected: 1/", 3, "path"},
        {"https://h\"x/", 3, "host"},
        {"http://[::1/", 3, "IPv6"},
        {"http://[nothex]/", 3, "IPv6"},
        {"http://localhost/", 5, "revision"},
    };
    for (const auto& c : cases) {
        auto result = SocketIoEndpoint::FromBaseUrl(c.base, c.revision);
        EXPECT_FALSE(result.endpoint) << c.base;
        EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << c.base << ": " << result.error;
    }
}

TEST(SocketIoEndpoint, CredentialsInTheAddressAreRefusedWithoutRepeatingThem)
{
    auto result = SocketIoEndpoint::FromBaseUrl("https://player:s3cret@game.example.com/", 3);
    EXPECT_FALSE(result.endpoint);
    EXPECT_EQ(result.error.find("s3cret"), std::string::npos) << result.error;
}

TEST(SocketIoEndpoint, LoopbackHosts)
{
    struct Case {
        const char* host;
        bool loopback;
    };
    const Case cases[] = {
        {"localhost", true}, {"LOCALHOST", true}, {"127.0.0.1", true}, {"127.255.255.254", true}, {"::1", true},
        {"::ffff:127.0.0.2", true}, {"128.0.0.1", false}, {"0.0.0.0", false}, {"::", false},
        {"localhost.example.com", false}, {"::ffff:10.0.0.1", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SocketIoEndpoint::IsLoopbackHost(c.host), c.loopback) << c.host;
}

TEST(SocketIoEndpoint, HostHeaderBracketsIpv6)
{
    auto v6 = SocketIoEndpoint::FromBaseUrl("http://[::1]:81/", 3).endpoint;
    auto name = SocketIoEndpoint::FromBaseUrl("https://game.example.com/", 3).endpoint;
    ASSERT_TRUE(v6 && name);
    EXPECT_EQ(v6->HostHeader(), "[::1]:81");
    EXPECT_EQ(name->HostHeader(), "game.example.com:443");
    EXPECT_EQ(name->Url(), "wss://game.example.com:443/socket.io/?EIO=3&transport=websocket");
}

} // namespace
