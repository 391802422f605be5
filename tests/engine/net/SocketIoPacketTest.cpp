#include "engine/net/EngineIoHandshake.h"
#include "engine/net/EngineIoPacket.h"
#include "engine/net/SocketIoEvent.h"
#include "engine/net/SocketIoPacket.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace engine;
using std::chrono::milliseconds;

TEST(EngineIoPacket, DecodesTypeAndData)
{
    struct Case {
        const char* frame;
        std::optional<EngineIoPacketType> type;
        const char* data;
    };
    const Case cases[] = {
        {R"(0{"sid":"a"})", EngineIoPacketType::Open, R"({"sid":"a"})"},
        {"1", EngineIoPacketType::Close, ""},
        {"2", EngineIoPacketType::Ping, ""},
        {"3probe", EngineIoPacketType::Pong, "probe"},
        {R"(42["ev"])", EngineIoPacketType::Message, R"(2["ev"])"},
        {"6", EngineIoPacketType::Noop, ""},
        {"", std::nullopt, ""},
        {"7", std::nullopt, ""},
        {"b4AAA", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        auto packet = EngineIoPacket::Decode(c.frame);
        ASSERT_EQ(packet.has_value(), c.type.has_value()) << c.frame;
        if (packet) {
            EXPECT_EQ(packet->type, *c.type) << c.frame;
            EXPECT_EQ(packet->data, c.data) << c.frame;
        }
    }
}

TEST(EngineIoHandshake, ReadsTheOpenPacketOfBothRevisions)
{
    auto v4 = EngineIoHandshake::Parse(
        R"({"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
    ASSERT_TRUE(v4);
    EXPECT_EQ(v4->sid, "lv_VI97HAXpY6yYWAAAC");
    EXPECT_EQ(v4->pingInterval, milliseconds(25000));
    EXPECT_EQ(v4->pingTimeout, milliseconds(20000));

    auto v3 = EngineIoHandshake::Parse(R"({"sid":"x","upgrades":["websocket"],"pingInterval":300,"pingTimeout":200})");
    ASSERT_TRUE(v3);
    EXPECT_EQ(v3->pingInterval, milliseconds(300));
}

TEST(EngineIoHandshake, RefusesOpenPacketsThatWouldBreakTheHeartbeat)
{
    const char* cases[] = {
        "",
        "not json",
        R"(["sid"])",
        R"({"pingInterval":300,"pingTimeout":200})",
        R"({"sid":"","pingInterval":300,"pingTimeout":200})",
        R"({"sid":7,"pingInterval":300,"pingTimeout":200})",
        R"({"sid":"x","pingInterval":"300","pingTimeout":200})",
        R"({"sid":"x","pingInterval":300})",
        R"({"sid":"x","pingInterval":0,"pingTimeout":200})",
        R"({"sid":"x","pingInterval":-5,"pingTimeout":200})",
        R"({"sid":"x","pingInterval":300,"pingTimeout":1.5})",
        R"({"sid":"x","pingInterval":300,"pingTimeout":99999999999})",
    };
    for (const char* json : cases)
        EXPECT_FALSE(EngineIoHandshake::Parse(json)) << json;
}

TEST(SocketIoPacket, DecodesHeaderFields)
{
    struct Case {
        const char* message;
        SocketIoPacketType type;
        const char* nsp;
        std::optional<std::uint64_t> ackId;
        const char* data;
    };
    const Case cases[] = {
        {"0", SocketIoPacketType::Connect, "/", std::nullopt, ""},
        {R"(0{"sid":"a"})", SocketIoPacketType::Connect, "/", std::nullopt, R"({"sid":"a"})"},
        {"1", SocketIoPacketType::Disconnect, "/", std::nullopt, ""},
        {R"(2["ev",1])", SocketIoPacketType::Event, "/", std::nullopt, R"(["ev",1])"},
        {R"(213["ev"])", SocketIoPacketType::Event, "/", 13, R"(["ev"])"},
        {R"(2/chat,["ev"])", SocketIoPacketType::Event, "/chat", std::nullopt, R"(["ev"])"},
        {R"(2/chat,7["ev"])", SocketIoPacketType::Event, "/chat", 7, R"(["ev"])"},
        {"1/chat,", SocketIoPacketType::Disconnect, "/chat", std::nullopt, ""},
        {R"(4{"message":"not allowed"})", SocketIoPacketType::ConnectError, "/", std::nullopt, R"({"message":"not allowed"})"},
        {R"(4"not allowed")", SocketIoPacketType::ConnectError, "/", std::nullopt, R"("not allowed")"},
        {R"(51-["ev",{"_placeholder":true,"num":0}])", SocketIoPacketType::BinaryEvent, "/", std::nullopt,
            R"(["ev",{"_placeholder":true,"num":0}])"},
        {"3[]", SocketIoPacketType::Ack, "/", std::nullopt, "[]"},
    };
    for (const auto& c : cases) {
        auto packet = SocketIoPacket::Decode(c.message);
        ASSERT_TRUE(packet) << c.message;
        EXPECT_EQ(packet->type, c.type) << c.message;
        EXPECT_EQ(packet->nsp, c.nsp) << c.message;
        EXPECT_EQ(packet->ackId, c.ackId) << c.message;
        EXPECT_EQ(packet->data, c.data) << c.message;
    }
}

TEST(SocketIoPacket, RefusesMalformedPackets)
{
    const char* cases[] = {
        "", "9", "x", R"(2["ev",)", R"(2["ev"]])", R"(2["ev"] x)", "5-[]", "5x-[]", R"(299999999999999999999["ev"])",
        "2[\"\xff\"]",
    };
    for (const char* message : cases)
        EXPECT_FALSE(SocketIoPacket::Decode(message)) << message;
}

TEST(SocketIoEvent, CutsTheFirstArgumentOutAsItStands)
{
    struct Case {
        const char* data;
        const char* name;
        const char* argument;
    };
    const Case cases[] = {
        {R"(["ev",{"a":[1,2,"]"],"b":"x\"y}"}])", "ev", R"({"a":[1,2,"]"],"b":"x\"y}"})"},
        {R"(["ev"])", "ev", ""},
        {R"([ "ev" , [1,[2,[3,{"k":"[["}]]] , "second"])", "ev", R"([1,[2,[3,{"k":"[["}]]])"},
        {R"(["e\"v\\","t]x\\"])", "e\"v\\", R"("t]x\\")"},
        {R"(["ev",12.5e3,true])", "ev", "12.5e3"},
        {R"(["ev",null])", "ev", "null"},
        {R"(["ev",-0])", "ev", "-0"},
        {"[\"\\u00e9v\",\"\\ud83d\\ude00 \xc3\xa9\"]", "\xc3\xa9v", "\"\\ud83d\\ude00 \xc3\xa9\""},
        {"[\"ev\",\n{ \"spaced\" :\t1 }\n]", "ev", "{ \"spaced\" :\t1 }"},
    };
    for (const auto& c : cases) {
        std::string message = std::string("2") + c.data; // the packet views into it
        auto packet = SocketIoPacket::Decode(message);
        ASSERT_TRUE(packet) << c.data;
        auto event = SocketIoEvent::FromPacket(*packet);
        ASSERT_TRUE(event) << c.data;
        EXPECT_EQ(event->name, c.name) << c.data;
        EXPECT_EQ(event->argument, c.argument) << c.data;
    }
}

TEST(SocketIoEvent, RefusesEventsWithoutAName)
{
    const char* cases[] = {R"(2[1,2])", R"(2{"ev":1})", "2[]", R"(2"ev")", "2"};
    for (const char* message : cases) {
        auto packet = SocketIoPacket::Decode(message);
        ASSERT_TRUE(packet) << message;
        EXPECT_FALSE(SocketIoEvent::FromPacket(*packet)) << message;
    }
}

TEST(SocketIoEvent, EncodesFramesAndRefusesArgumentsThatAreNotJson)
{
    struct Case {
        const char* name;
        const char* argument;
        std::optional<std::string> frame;
    };
    const Case cases[] = {
        {"joinRoom", R"("global")", R"(42["joinRoom","global"])"},
        {"httpRequest", R"("{\"requestID\":1}")", R"(42["httpRequest","{\"requestID\":1}"])"},
        {"ev", "", R"(42["ev"])"},
        {"e\"v", R"({"a":[1]})", R"(42["e\"v",{"a":[1]}])"},
        {"ev", "{bad", std::nullopt},
        {"ev", "1 2", std::nullopt},
        // An argument that would close the array early and smuggle in another one.
        {"ev", R"("x"],["other")", std::nullopt},
        {"\xff", "1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SocketIoEvent::EncodeFrame(c.name, c.argument), c.frame) << c.name << " " << c.argument;
}

TEST(SocketIoEvent, EncodedFramesDecodeToTheSameEvent)
{
    auto frame = SocketIoEvent::EncodeFrame("httpResponse", R"({"requestID":7,"headers":{"etag":"\"x\""}})");
    ASSERT_TRUE(frame);
    auto message = EngineIoPacket::Decode(*frame);
    ASSERT_TRUE(message);
    auto packet = SocketIoPacket::Decode(message->data);
    ASSERT_TRUE(packet);
    auto event = SocketIoEvent::FromPacket(*packet);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->name, "httpResponse");
    EXPECT_EQ(event->argument, R"({"requestID":7,"headers":{"etag":"\"x\""}})");
}

} // namespace
