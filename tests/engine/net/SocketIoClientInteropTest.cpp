// The real client against the real npm socket.io server (echo-server.js), for both Engine.IO
// revisions.
#include "engine/net/SocketIoClient.h"

#include "NodeEchoServer.h"
#include "SocketIoTestSupport.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using engine::SocketIoClient;
using engine::SocketIoSettings;
using enginetest::ClientRecorder;
using enginetest::DrainUntil;

// Settings shared by these tests; `revision` is the Engine.IO revision the client speaks. It
// returns a fresh copy, so a test can tighten one value for itself, as the connect timeout test
// does.
SocketIoSettings TestSettings(int revision)
{
    SocketIoSettings settings;
    settings.engineIoRevision = revision;
    // Short delays keep the reconnecting tests quick; the schedule itself is tested on its own.
    settings.reconnection.initialDelay = 20ms;
    settings.reconnection.maxDelay = 200ms;
    // Long next to the delays above, so that a server slow to answer on a loaded machine does not
    // count as a failed attempt.
    settings.connectTimeout = 10s;
    return settings;
}

// Each test gets its own server, queue and recorder, so counts start from zero. The client is a
// local of the test body and so is destroyed before these members, which it and its handlers use.
class SocketIoClientInterop : public ::testing::TestWithParam<int> {
protected:
    std::unique_ptr<SocketIoClient> MakeClient()
    {
        auto client = std::make_unique<SocketIoClient>(queue, server.BaseUrl(), TestSettings(GetParam()));
        // The constructor already starts connecting. The handlers are in place before the test
        // next drains the queue, so the first connect is recorded too.
        recorder.Attach(*client, {"echo", "whoami", "stats", "raw", "binary", "wsPong"});
        return client;
    }

    // `count` is the total since the test began, not the number of new connects: after one loss
    // and recovery a test waits for 2.
    bool WaitForConnects(std::size_t count)
    {
        return DrainUntil(queue, [&] { return recorder.connects.size() >= count; });
    }

    // Counts in total as well: waiting for 3 and later for 5 asks for two more events.
    bool WaitForEvents(const std::string& name, std::size_t count)
    {
        return DrainUntil(queue, [&] { return recorder.Received(name).size() >= count; });
    }

    // The server's connection counts, asked over the link.
    nlohmann::json Stats(SocketIoClient& client)
    {
        // Earlier answers stay in the recorder, so the wait is for one more than there were. With
        // one answer already there it waits for the second, and back() then reads the new one.
        std::size_t before = recorder.Received("stats").size();
        client.Emit("stats", "");
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one; the exception fails the test instead.
        if (!WaitForEvents("stats", before + 1))
            throw std::runtime_error("no stats answer");
        return nlohmann::json::parse(recorder.Received("stats").back());
    }

    // Declared first, so it is built before the other members and destroyed after them.
    enginetest::CapturedLog log;
    engine::MainThreadQueue queue;
    enginetest::NodeEchoServer server;
    ClientRecorder recorder;
};

// Runs each TEST_P twice, with GetParam() giving 3 and then 4; the names end in Revision3 and
// Revision4.
INSTANTIATE_TEST_SUITE_P(EngineIo, SocketIoClientInterop, ::testing::Values(3, 4),
    [](const ::testing::TestParamInfo<int>& param) { return "Revision" + std::to_string(param.param); });

TEST_P(SocketIoClientInterop, ConnectsByItselfWithTheIdTheServerGave)
{
    auto client = MakeClient();
    ASSERT_TRUE(WaitForConnects(1));
    EXPECT_TRUE(client->IsOpen());
    ASSERT_FALSE(client->ConnectionId().empty());
    EXPECT_EQ(recorder.connects[0], client->ConnectionId());
    client->Emit("whoami", "");
    ASSERT_TRUE(WaitForEvents("whoami", 1));
    // Handlers get the argument as JSON text, so the id is compared in its quoted form, which
    // dump() produces.
    EXPECT_EQ(recorder.Received("whoami")[0], nlohmann::json(client->ConnectionId()).dump());
}

TEST_P(SocketIoClientInterop, PayloadsTravelAsRawJsonText)
{
    auto client = MakeClient();
    ASSERT_TRUE(WaitForConnects(1));
    // The server decodes and re-encodes, so these are written as JSON.stringify writes them.
    const std::vector<std::string> payloads{
        R"("global")",
        R"("{\"requestID\":1,\"method\":\"POST\",\"headers\":{},\"fields\":{\"action\":\"initApp\"}}")",
        R"({"requestID":7,"statusCode":200,"headers":{"etag":"\"v1\""},"response":"H4sI[]{}"})",
        R"([{"$type":"modelsEvent","a":[1,[2,[3]],"]"]},{"b":"x\\y\"z"}])",
        "\"gr\xc3\xbc\xc3\x9f \xf0\x9f\x98\x80\"",
        "-12.5",
        "null",
        "",
    };
    for (const auto& payload : payloads)
        client->Emit("echo", payload);
    ASSERT_TRUE(WaitForEvents("echo", payloads.size()));
    // Comparing the whole lists checks the order as well as the exact text of each payload.
    EXPECT_EQ(recorder.Received("echo"), payloads);

    // A packet written by hand keeps its spacing: the argument is cut out, not re-encoded.
    client->Emit("raw", nlohmann::json(R"(2["raw", {  "spaced" : [1, "]"] } , "second"])").dump());
    ASSERT_TRUE(WaitForEvents("raw", 1));
    // The handler gets the first argument alone, and "second" is left out. The bracket inside the
    // string "]" must not be taken for the end of the array.
    EXPECT_EQ(recorder.Received("raw")[0], R"({  "spaced" : [1, "]"] })");
}

TEST_P(SocketIoClientInterop, BadPacketsAreLoggedAndTheLinkStays)
{
    auto client = MakeClient();
    ASSERT_TRUE(WaitForConnects(1));
    // In turn: JSON that breaks off, an event whose name is a number, an unknown packet type,
    // another namespace, no type digit at all, and a binary event announcing one attachment. Each
    // is wrapped as a JSON string for the server to send on as it stands.
    for (const char* garbage : {"2[not json", "2[1,2]", "9", R"(2/other,["echo","x"])", "x", "51-[\"a\",{}]"})
        client->Emit("raw", nlohmann::json(garbage).dump());
    client->Emit("binary", "");
    // Sent last as a marker: packets keep their order on the link, so once this echo is back the
    // bad ones have already been read, and the checks below do not run too early.
    client->Emit("echo", "1");
    ASSERT_TRUE(WaitForEvents("echo", 1));
    EXPECT_EQ(recorder.Received("echo"), std::vector<std::string>{"1"});
    EXPECT_TRUE(recorder.Received("binary").empty());
    // A link that was lost and quietly reopened would show a second connect.
    EXPECT_EQ(recorder.connects.size(), 1u);
    EXPECT_TRUE(recorder.disconnects.empty());
    EXPECT_TRUE(log.Contains("malformed Socket.IO packet"));
    EXPECT_TRUE(log.Contains("binary"));
}

TEST_P(SocketIoClientInterop, ABurstOfEmitsArrivesWholeAndInOrder)
{
    auto client = MakeClient();
    ASSERT_TRUE(WaitForConnects(1));
    // Emits made together leave in one write of the socket; the frames' lengths take each of the
    // wire's three forms and their edges (a packet is 13 bytes longer than its text).
    std::vector<std::string> payloads;
    // The 13 bytes are 42["echo", with its comma (10), the closing bracket (1) and the text's two
    // quotes (2). So 112 gives a packet of 125 bytes, the last whose length fits the short form,
    // and 113 gives 126, the first with a 16-bit length. Likewise 65522 gives 65535, the last with
    // 16 bits, and 65523 gives 65536, the first with 64.
    for (std::size_t length : {0, 112, 113, 114, 65522, 65523, 70000})
        payloads.push_back(nlohmann::json(std::string(length, 'x')).dump());
    for (int burst = 0; burst < 3; ++burst)
        for (int i = 0; i < 40; ++i)
            payloads.push_back(std::to_string(burst * 100 + i));
    for (const auto& payload : payloads)
        client->Emit("echo", payload);
    ASSERT_TRUE(WaitForEvents("echo", payloads.size()));
    EXPECT_EQ(recorder.Received("echo"), payloads);
    EXPECT_TRUE(client->IsOpen());
    // The server's count includes connections that have ended, so a reconnect during the burst
    // would make it 2.
    EXPECT_EQ(Stats(*client)["connections"], 1) << "the link stayed up";
}

TEST_P(SocketIoClientInterop, AfterTheServersOwnWebSocketPingEmitsStillArriveWholeAndInOrder)
{
    // The client frames its emits itself until the server sends a control frame of its own, which
    // the WebSocket layer answers by itself; from then on every emit goes through that layer.
    auto client = MakeClient();
    ASSERT_TRUE(WaitForConnects(1));
    client->Emit("echo", "\"before\"");
    client->Emit("wsPing", "");
    // Waiting here puts the emits that follow after the ping exchange; without it they could still
    // leave the earlier way.
    ASSERT_TRUE(WaitForEvents("wsPong", 1));
    std::vector<std::string> payloads{"\"before\""};
    for (int i = 0; i < 30; ++i)
        payloads.push_back(std::to_string(i));
    payloads.push_back(nlohmann::json(std::string(70000, 'y')).dump());
    // One emit goes alone first and the rest follow in a burst, so both cases are covered after
    // the switch. Index 0 is "before", which was already sent, hence the start at 1 and the wait
    // for 2 echoes.
    client->Emit("echo", payloads[1]);
    ASSERT_TRUE(WaitForEvents("echo", 2));
    for (std::size_t i = 2; i < payloads.size(); ++i)
        client->Emit("echo", payloads[i]);
    ASSERT_TRUE(WaitForEvents("echo", payloads.size()));
    EXPECT_EQ(recorder.Received("echo"), payloads);
    EXPECT_EQ(Stats(*client)["connections"], 1) << "the link stayed up";
}

TEST_P(SocketIoClientInterop, EmitsWhileDownAreSentInOrderOnceConnected)
{
    auto client = MakeClient();
    // Still connecting: these wait for the namespace to be joined.
    for (const char* n : {"1", "2", "3"})
        client->Emit("echo", n);
    ASSERT_TRUE(WaitForEvents("echo", 3));

    client->Emit("drop", "");
    // The loss must have been reported before the next emits, or they could still go out on the
    // old link and be lost with it.
    ASSERT_TRUE(DrainUntil(queue, [&] { return !recorder.disconnects.empty(); }));
    EXPECT_FALSE(client->IsOpen());
    for (const char* n : {"4", "5"})
        client->Emit("echo", n);
    ASSERT_TRUE(WaitForEvents("echo", 5));
    EXPECT_EQ(recorder.Received("echo"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_P(SocketIoClientInterop, LostLinksAreReconnectedByThemselves)
{
    // `command` tells the server how to end the link; `reason` is the text the client must then
    // report.
    struct Case {
        const char* command;
        const char* reason;
    };
    const Case cases[] = {
        {"drop", "transport close"},
        {"engineClose", "transport close"},
        // The server keeps the connection open but its heartbeat stops.
        {"silence", "ping timeout"},
    };
    auto client = MakeClient();
    ASSERT_TRUE(WaitForConnects(1));
    std::size_t connects = 1;
    for (const auto& c : cases) {
        // Taken before the link is lost, since the reconnected client has a new id.
        std::string previousId = client->ConnectionId();
        client->Emit(c.command, "");
        ASSERT_TRUE(WaitForConnects(++connects)) << c.command;
        // Each loss is reported exactly once: after the first case there are 2 connects and 1
        // disconnect, after the third 4 and 3.
        ASSERT_EQ(recorder.disconnects.size(), connects - 1) << c.command;
        EXPECT_EQ(recorder.disconnects.back(), c.reason) << c.command;
        EXPECT_TRUE(client->IsOpen());
        EXPECT_NE(client->ConnectionId(), previousId) << c.command;
    }
    // The first connection and one for each of the three losses.
    EXPECT_EQ(Stats(*client)["connections"], 4);
}

TEST_P(SocketIoClientInterop, ReconnectNeverOpensASecondConnection)
{
    auto client = MakeClient();
    client->Reconnect();
    client->Reconnect();
    ASSERT_TRUE(WaitForConnects(1));
    // Asked again, now that the link is open; the two calls above came while it was still
    // connecting. Neither pair may add a connection.
    client->Reconnect();
    client->Reconnect();
    EXPECT_EQ(Stats(*client)["connections"], 1);

    client->Close();
    ASSERT_TRUE(DrainUntil(queue, [&] { return !recorder.disconnects.empty(); }));
    EXPECT_EQ(recorder.disconnects[0], "io client disconnect");
    EXPECT_FALSE(client->IsOpen());
    EXPECT_EQ(client->ConnectionId(), "");
    // After Close() a reconnect has to be asked for, and asking twice still opens one link: the
    // server's total goes from 1 to 2.
    client->Reconnect();
    client->Reconnect();
    ASSERT_TRUE(WaitForConnects(2));
    EXPECT_EQ(Stats(*client)["connections"], 2);
}

TEST_P(SocketIoClientInterop, AServerDisconnectWaitsForReconnect)
{
    auto client = MakeClient();
    ASSERT_TRUE(WaitForConnects(1));
    client->Emit("kick", "");
    ASSERT_TRUE(DrainUntil(queue, [&] { return !recorder.disconnects.empty(); }));
    EXPECT_EQ(recorder.disconnects[0], "io server disconnect");
    EXPECT_FALSE(client->IsOpen());
    // Kept while closed, sent once asked to reconnect.
    client->Emit("echo", R"("after kick")");
    client->Reconnect();
    ASSERT_TRUE(WaitForEvents("echo", 1));
    EXPECT_EQ(recorder.Received("echo")[0], R"("after kick")");
    // The first connect and the requested one; an unasked reconnect in between would add a third.
    EXPECT_EQ(recorder.connects.size(), 2u);
}

TEST_P(SocketIoClientInterop, ARefusedConnectionWaitsForReconnect)
{
    auto client = MakeClient();
    ASSERT_TRUE(WaitForConnects(1));
    // Must come before the drop: it has to reach the server over the link that is about to be
    // lost, so that the client's own reconnect attempt is the one refused.
    client->Emit("refuseNext", "");
    client->Emit("drop", "");
    // Waits on the error text because the drop already causes a disconnect, which would not tell a
    // refusal from the loss itself.
    ASSERT_TRUE(DrainUntil(queue, [&] { return client->LastError().find("not welcome") != std::string::npos; }))
        << client->LastError();
    EXPECT_FALSE(client->IsOpen());
    EXPECT_EQ(recorder.connects.size(), 1u);
    client->Reconnect();
    ASSERT_TRUE(WaitForConnects(2));
    EXPECT_EQ(Stats(*client)["connections"], 2) << "the refused attempt never became a connection";
}

TEST_P(SocketIoClientInterop, AThrowingHandlerDoesNotStopTheClient)
{
    auto client = MakeClient();
    std::vector<std::string> seen;
    client->OnConnect([] { throw std::runtime_error("connect handler failed"); });
    client->On("echo", [&](const std::string& json) {
        // Recorded before the throw, so a call counts although it fails. The second entry shows
        // that the first exception did not stop delivery.
        seen.push_back(json);
        throw std::runtime_error("echo handler failed");
    });
    client->Emit("echo", "1");
    client->Emit("echo", "2");
    ASSERT_TRUE(DrainUntil(queue, [&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(client->IsOpen());
    EXPECT_TRUE(log.Contains("connect handler failed"));
    EXPECT_TRUE(log.Contains("echo handler failed"));
}

TEST(SocketIoClient, RetriesUntilTheServerComesUp)
{
    enginetest::CapturedLog log;
    engine::MainThreadQueue queue;
    // Learn a free port, then leave it free: the first attempts are refused.
    int port = enginetest::NodeEchoServer().Port();
    auto client = std::make_unique<SocketIoClient>(queue, fmt::format("http://127.0.0.1:{}/", port), TestSettings(4));
    ClientRecorder recorder;
    recorder.Attach(*client, {});
    // The first refused attempt sets the error, which proves that the client was trying before the
    // server existed.
    ASSERT_TRUE(DrainUntil(queue, [&] { return !client->LastError().empty(); }));
    EXPECT_NE(client->LastError().find("connecting"), std::string::npos) << client->LastError();
    EXPECT_TRUE(recorder.disconnects.empty()) << "a link that never opened does not disconnect";

    // Takes the port the client has been trying all along, so its next attempt succeeds without a
    // call to Reconnect().
    enginetest::NodeEchoServer server({.port = port});
    ASSERT_TRUE(DrainUntil(queue, [&] { return client->IsOpen(); }));
    EXPECT_EQ(recorder.connects.size(), 1u);
}

TEST(SocketIoClient, AServerThatNeverAnswersTimesOutAndIsRetried)
{
    enginetest::CapturedLog log;
    engine::MainThreadQueue queue;
    // Connections complete in the listen backlog but nobody ever accepts them or answers.
    boost::asio::io_context io;
    // Port 0 lets the system pick a free one. The acceptor must live to the end of the test: once
    // closed, its port would refuse connections, and the attempts would fail at once instead of
    // timing out.
    boost::asio::ip::tcp::acceptor silent(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    auto settings = TestSettings(3);
    settings.connectTimeout = 200ms;
    auto client = std::make_unique<SocketIoClient>(
        queue, fmt::format("http://127.0.0.1:{}/", silent.local_endpoint().port()), settings);
    ASSERT_TRUE(DrainUntil(queue, [&] { return client->LastError().find("connect timeout") != std::string::npos; }));
    EXPECT_FALSE(client->IsOpen());
    EXPECT_TRUE(log.Contains("attempt 1"));
    // A second attempt shows that the timeout leads to a retry and does not end the client's
    // efforts.
    ASSERT_TRUE(DrainUntil(queue, [&] { return log.Contains("attempt 2"); }));
}

TEST(SocketIoClient, NoCallbackRunsAfterDestruction)
{
    enginetest::CapturedLog log;
    engine::MainThreadQueue queue;
    enginetest::NodeEchoServer server;
    int calls = 0;
    // Shared by the three parts below. It is put into handlers that must not run, so a single call
    // fails the final check.
    auto count = [&] { ++calls; };

    // While connecting, without a drain in between.
    auto connecting = std::make_unique<SocketIoClient>(queue, server.BaseUrl(), TestSettings(4));
    connecting->OnConnect(count);
    connecting.reset();

    // While open, with the echo of an emit under way.
    auto open = std::make_unique<SocketIoClient>(queue, server.BaseUrl(), TestSettings(3));
    bool connected = false;
    open->OnConnect([&] { connected = true; });
    ASSERT_TRUE(DrainUntil(queue, [&] { return connected; }));
    // Attached once the link is open, so that what could still call it is the destruction itself
    // or something already queued.
    open->OnDisconnect([&](const std::string&) { count(); });
    open->On("echo", [&](const std::string&) { count(); });
    open->Emit("echo", "1");
    open.reset();

    // From inside its own handler.
    std::unique_ptr<SocketIoClient> self;
    self = std::make_unique<SocketIoClient>(queue, server.BaseUrl(), TestSettings(4));
    // The handler destroys the client that is calling it, so the client must not touch its own
    // members after the handler returns. The capture is by reference because `self` is what gets
    // reset.
    self->OnConnect([&] {
        self->Emit("echo", "1");
        self.reset();
    });
    self->On("echo", [&](const std::string&) { count(); });
    ASSERT_TRUE(DrainUntil(queue, [&] { return !self; }));

    // Runs whatever the three clients left in the queue, so a callback that outlived its client
    // would be counted before the check.
    queue.Drain();
    EXPECT_EQ(calls, 0);
}

} // namespace
