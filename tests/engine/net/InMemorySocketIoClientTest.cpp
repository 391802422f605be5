#include "engine/net/InMemorySocketIoClient.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::InMemorySocketIoClient;
using Emitted = InMemorySocketIoClient::Emitted;
using LinkState = InMemorySocketIoClient::LinkState;

// Collects log lines for as long as it lives. The sink holds a pointer to this object, so the
// destructor has to replace it before the lines go away.
struct QuietLog {
    std::vector<std::string> lines;
    QuietLog()
    {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~QuietLog() { engine::Log::SetSink({}); }
};

TEST(InMemorySocketIoClient, EmitsWhileDownGoOutInOrderBeforeTheConnectHandler)
{
    InMemorySocketIoClient client;
    std::vector<Emitted> seenAtConnect;
    client.OnConnect([&] {
        // The copy shows what was already sent when the handler started, before it adds an event
        // of its own.
        seenAtConnect = client.EmittedEvents();
        client.Emit("httpRequest", R"("{\"requestID\":1}")");
    });
    // Payloads are JSON text, so a plain string carries its own quotes.
    client.Emit("leaveRoom", R"("global")");
    client.Emit("joinRoom", R"("global")");
    EXPECT_TRUE(client.EmittedEvents().empty());
    EXPECT_EQ(client.BufferedCount(), 2u);

    client.SimulateConnect("abc");
    EXPECT_TRUE(client.IsOpen());
    EXPECT_EQ(client.ConnectionId(), "abc");
    const std::vector<Emitted> buffered{{"leaveRoom", R"("global")"}, {"joinRoom", R"("global")"}};
    EXPECT_EQ(seenAtConnect, buffered);
    ASSERT_EQ(client.EmittedEvents().size(), 3u);
    EXPECT_EQ(client.EmittedEvents()[2], (Emitted{"httpRequest", R"("{\"requestID\":1}")"}));

    client.SimulateDisconnect();
    EXPECT_FALSE(client.IsOpen());
    EXPECT_EQ(client.ConnectionId(), "");
    // Taking the list empties it, so the comparison below sees only what the second connection
    // sends.
    client.TakeEmittedEvents();
    client.Emit("joinRoom", R"("global")");
    client.SimulateConnect("def");
    // The connect handler stays registered and runs on each connection, again after the buffered
    // event.
    EXPECT_EQ(client.TakeEmittedEvents(), (std::vector<Emitted>{{"joinRoom", R"("global")"}, {"httpRequest", R"("{\"requestID\":1}")"}}));
}

TEST(InMemorySocketIoClient, ReconnectStartsAConnectionOnlyFromClosed)
{
    InMemorySocketIoClient client;
    std::vector<std::string> reasons;
    client.OnDisconnect([&](const std::string& reason) { reasons.push_back(reason); });

    // A new client counts as connecting, so there is nothing to start.
    client.Reconnect();
    EXPECT_EQ(client.ReconnectStarts(), 0) << "already connecting";
    client.SimulateConnect("a");
    client.Reconnect();
    EXPECT_EQ(client.ReconnectStarts(), 0) << "already open";

    client.SimulateDisconnect("transport close");
    // The reason decides the next state: "transport close" leads to Connecting, "io server
    // disconnect" to Closed.
    EXPECT_EQ(client.State(), LinkState::Connecting) << "the client retries by itself";
    client.SimulateConnect("b");
    client.SimulateDisconnect("io server disconnect");
    EXPECT_EQ(client.State(), LinkState::Closed) << "a server's disconnect is not retried";
    client.Reconnect();
    // The first call already moved the client to connecting, so the second starts nothing and the
    // count stays at 1.
    client.Reconnect();
    EXPECT_EQ(client.ReconnectStarts(), 1);
    client.SimulateConnect("c");
    // Closing an open connection also reports a reason to the disconnect handler, the last one in
    // the list below.
    client.Close();
    EXPECT_EQ(client.State(), LinkState::Closed);
    EXPECT_EQ(reasons, (std::vector<std::string>{"transport close", "io server disconnect", "io client disconnect"}));
}

TEST(InMemorySocketIoClient, AThrowingHandlerIsLoggedAndTheClientGoesOn)
{
    QuietLog log;
    InMemorySocketIoClient client;
    std::vector<std::string> received;
    client.On("serverEvents", [&](const std::string&) { throw std::runtime_error("bad batch"); });
    client.On("httpResponse", [&](const std::string& json) { received.push_back(json); });
    client.OnConnect([] { throw std::logic_error("connect boom"); });
    client.SimulateConnect("a");
    client.DeliverEvent("serverEvents", "[]");
    client.DeliverEvent("httpResponse", R"({"requestID":1})");
    // An event without a handler adds no log line: the two lines expected below come from the two
    // throwing handlers.
    client.DeliverEvent("nobodyListens", "1");
    EXPECT_EQ(received, std::vector<std::string>{R"({"requestID":1})"});
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("connect boom"), std::string::npos);
    EXPECT_NE(log.lines[1].find("\"serverEvents\""), std::string::npos);
    EXPECT_NE(log.lines[1].find("bad batch"), std::string::npos);
}

TEST(InMemorySocketIoClient, RefusesInvalidJsonAndDropsEventsWhileDown)
{
    QuietLog log;
    InMemorySocketIoClient client;
    int calls = 0;
    client.On("ev", [&](const std::string&) { ++calls; });
    client.Emit("ev", "{not json");
    // Invalid JSON is refused at once rather than kept for the next connection.
    EXPECT_EQ(client.BufferedCount(), 0u);
    // The client was never connected, so the event is dropped even though a handler exists. This
    // and the refused emit log one line each.
    client.DeliverEvent("ev", "1");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(InMemorySocketIoClient, AHandlerMayReplaceItselfWhileItRuns)
{
    InMemorySocketIoClient client;
    std::vector<std::string> calls;
    client.On("ev", [&](const std::string& json) {
        calls.push_back("first " + json);
        // On replaces the handler of the same name instead of adding one, so the second event
        // reaches only the new handler. The callable being replaced is still running here, so the
        // client has to keep it alive until it returns.
        client.On("ev", [&](const std::string& next) { calls.push_back("second " + next); });
    });
    client.SimulateConnect("a");
    client.DeliverEvent("ev", "1");
    client.DeliverEvent("ev", "2");
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 2"}));
}

} // namespace
