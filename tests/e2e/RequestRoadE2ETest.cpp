#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/SocketConnection.h"
#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/HttpMethod.h"
#include "core/serverEvent/RankUpEvent.h"
#include "core/serverEvent/XmasStarEvent.h"
#include "e2e/support/DevServer.h"
#include "e2e/support/LiveRoad.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "support/CapturedLog.h"

namespace e2e {
namespace {

using vorlApp::App;
using vorlApp::core::SocketConnection;
using vorlApp::core::actions::AbstractUpdate;
using vorlApp::core::actions::DefaultResult;
using vorlApp::core::actions::HttpMethod;
using vorlApp::models::Models;

// The action name and method are passed in, so this one class can stand for every request the
// tests make. Its only own field is id, which lets a test tell requests with the same action
// apart.
class Request final : public AbstractUpdate<DefaultResult> {
public:
    Request(const std::string& action, const HttpMethod& method, int id = 1) : AbstractUpdate(action, method)
    {
        AddField("id", id);
    }
};

// What became of the requests a test made.
struct Outcomes {
    int successes = 0;
    int errors = 0;

    // Both callbacks write to this object, so it must outlive the requests it starts. A request
    // can also end without calling either one, as a time-out does; then both counters stay as they
    // were.
    void Run(const std::string& action, const HttpMethod& method = HttpMethod::Post, int id = 1)
    {
        std::make_shared<Request>(action, method, id)->Run([this](const DefaultResult&) { ++successes; },
            [this](const DefaultResult&) { ++errors; });
    }
};

// Returns the keys in the order the JSON object iterates them. The caller compares them with a
// list that is not alphabetical, so the comparison relies on engine::Json keeping the order of the
// fields.
std::vector<std::string> FieldNames(const engine::Json& envelope)
{
    std::vector<std::string> names;
    for (auto it = envelope["fields"].begin(); it != envelope["fields"].end(); ++it)
        names.push_back(it.key());
    return names;
}

// Both Engine.IO revisions the client speaks, against the stand-in's npm socket.io server.
class RequestRoadE2E : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        road = std::make_unique<LiveRoad>(server.BaseUrl(), GetParam());
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use the
        // user, the town and the connection without checking them again.
        ASSERT_TRUE(road->RunUntil([] { return SocketConnection::IsConnected() && Models::user() && Models::town(); }))
            << "no initApp answer";
        // The game scene loads and the UI becomes ready, which starts the request time-outs.
        ASSERT_TRUE(road->RunUntil([] { return App::ActiveSceneName() == App::GAME_SCENE; }));
    }

    // The client goes first, while the server and the log it works with still exist.
    void TearDown() override { road.reset(); }

    // Every request made so far has ended, each once.
    bool Settled() const { return road->ends == road->starts; }

    // The server clock jumps past the time-out of everything in flight.
    void PassTheTimeOut() { App::SetServerTimeDelta(App::ServerTimeDelta() + App::REQUEST_TIMEOUT + std::chrono::seconds(2)); }

    testing_support::CapturedLog log;
    DevServer server;
    std::unique_ptr<LiveRoad> road;
};

TEST_P(RequestRoadE2E, ConnectsWithInitAppAndAppliesTheModels)
{
    auto inits = server.RecordedRequests("initApp");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(FieldNames(inits[0]),
        (std::vector<std::string>{"action", "udid", "udidType", "platform", "deviceName", "deviceModel", "token", "lang",
            "v", "socketID", "globalMessageID", "groupMessageID", "i", "c", "a", "u", "t", "m", "g", "w"}));
    EXPECT_EQ(inits[0]["requestID"], 1);
    EXPECT_EQ(inits[0]["method"], "POST");
    const auto recorded = server.Recorded();
    // The first httpRequest the server recorded is the one that carried initApp, so its socket and
    // revision belong to the client's first connection.
    auto envelope = std::find_if(recorded.begin(), recorded.end(), [](const auto& e) { return e["event"] == "httpRequest"; });
    ASSERT_NE(envelope, recorded.end());
    EXPECT_EQ(inits[0]["fields"]["socketID"], (*envelope)["socket"]) << "the socket id is the one the server knows";
    EXPECT_EQ((*envelope)["eio"], GetParam());

    EXPECT_EQ(Models::user()->name(), "Testplayer");
    EXPECT_GT(Models::town()->version, 0);
    EXPECT_TRUE(Settled());
}

TEST_P(RequestRoadE2E, FreshGetIsAnsweredFromTheCacheAndAStaleOneConditionally)
{
    // One counter runs through both actions: getThing brings it to 1 and 2, getOther to 3 and 4.
    Outcomes outcomes;
    outcomes.Run("getThing", HttpMethod::Get);
    ASSERT_TRUE(road->RunUntil([&] { return outcomes.successes == 1; }));
    outcomes.Run("getThing", HttpMethod::Get);
    // Nothing drives the client between Run and this check, so the success callback must have been
    // called inside Run itself.
    EXPECT_EQ(outcomes.successes, 2) << "a fresh stored answer comes at once";
    EXPECT_EQ(server.RecordedRequests("getThing").size(), 1u) << "no second envelope";

    // An answer that expired at once but has a tag: the next request asks with it, and the 304
    // is served from the stored answer.
    server.Control({{"cmd", "fault"}, {"action", "getOther"}, {"kind", "headers"},
        {"headers", {{"expires", "Thu, 01 Jan 1970 00:00:00 GMT"}}}});
    outcomes.Run("getOther", HttpMethod::Get);
    ASSERT_TRUE(road->RunUntil([&] { return outcomes.successes == 3; }));
    outcomes.Run("getOther", HttpMethod::Get);
    ASSERT_TRUE(road->RunUntil([&] { return outcomes.successes == 4; }));
    auto others = server.RecordedRequests("getOther");
    ASSERT_EQ(others.size(), 2u);
    // The first getOther has no stored answer to refer to, so it carries no headers; the second
    // one carries the tag of the stored answer.
    EXPECT_TRUE(others[0]["headers"].empty());
    EXPECT_TRUE(others[1]["headers"].contains("if-none-match"));
    EXPECT_TRUE(Settled());
}

TEST_P(RequestRoadE2E, DroppedLinkReconnectsWithANewInitAppAndSendsTheParkedRequestsInOrder)
{
    auto state = server.Control({{"cmd", "state"}});
    // With exactly one socket open, index 0 is sure to be this client's link.
    ASSERT_EQ(state["sockets"].size(), 1u);
    server.Control({{"cmd", "drop"}, {"socket", state["sockets"][0]["id"]}});
    ASSERT_TRUE(road->RunUntil([] { return !SocketConnection::IsConnected(); }));

    // The three requests are made while the link is known to be down, so none of them can go out
    // on the old connection.
    Outcomes outcomes;
    for (int id : {1, 2, 3})
        outcomes.Run("parked", HttpMethod::Post, id);
    ASSERT_TRUE(road->RunUntil([&] { return outcomes.successes == 3; }));
    EXPECT_EQ(server.RecordedRequests("initApp").size(), 2u);
    auto parked = server.RecordedRequests("parked");
    ASSERT_EQ(parked.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(parked[i]["fields"]["id"], std::to_string(i + 1));
    // The parked requests were made before the client was connected again, yet the first of them
    // has a higher number than the second initApp.
    EXPECT_GT(parked[0]["requestID"].get<int>(), server.RecordedRequests("initApp")[1]["requestID"].get<int>())
        << "they wait for the new initApp";
    EXPECT_TRUE(Settled());
}

TEST_P(RequestRoadE2E, PushBatchFiresInOrderAndABatchWithAnUnknownTypeFiresNothing)
{
    using vorlApp::core::serverEvent::RankUpEvent;
    using vorlApp::core::serverEvent::XmasStarEvent;
    // Both handlers append to the same list, which keeps the order across the two event types.
    std::vector<std::string> fired;
    auto rank = RankUpEvent::On.Subscribe([&](const RankUpEvent& e) { fired.push_back("rank" + std::to_string(e.newRank)); });
    auto stars = XmasStarEvent::On.Subscribe([&](const XmasStarEvent&) { fired.push_back("stars"); });

    server.Control({{"cmd", "push"}, {"batch", engine::Json::array({{{"$type", "rankUpEvent"}, {"newRank", 2}},
                                                   {{"$type", "xmasStarsEvent"}}, {{"$type", "rankUpEvent"}, {"newRank", 3}}})}});
    ASSERT_TRUE(road->RunUntil([&] { return fired.size() == 3; }));
    EXPECT_EQ(fired, (std::vector<std::string>{"rank2", "stars", "rank3"}));

    // The known event stands before the unknown one, so a client that fired events while still
    // reading the batch would add "rank4".
    server.Control({{"cmd", "push"}, {"batch", engine::Json::array({{{"$type", "rankUpEvent"}, {"newRank", 4}},
                                                   {{"$type", "unknownTestEvent"}}})}});
    // This batch marks the end of the wait, since an event that does not fire cannot be waited
    // for. If "rank4" had fired, it would be the fourth entry instead of "stars".
    server.Control({{"cmd", "push"}, {"batch", engine::Json::array({{{"$type", "xmasStarsEvent"}}})}});
    ASSERT_TRUE(road->RunUntil([&] { return fired.size() == 4; }));
    EXPECT_EQ(fired.back(), "stars") << "the batch with the unknown name fired none of its events";
    EXPECT_TRUE(log.Contains("unknown \"$type\" \"unknownTestEvent\""));
}

// Each scripted fault ends its request once, loses nothing else and leaves the process running.
TEST_P(RequestRoadE2E, EveryScriptedFaultEndsItsRequestOnce)
{
    // The two counts are the callbacks expected for the faulty request. The logged text is what
    // the test waits for, and when it is empty the test waits for a success instead. needsTimeOut
    // marks faults after which the request stays open until the clock jumps.
    struct Case {
        std::string name;
        engine::Json fault;
        int successes;
        int errors;
        std::string logged;
        bool needsTimeOut = false;
    };
    // Only an answer whose result has the status "error" reaches the error callback. For the other
    // failures both counts are 0, and the end of the request shows in the log and in the road's
    // counter.
    const std::vector<Case> cases{
        {"delay", {{"kind", "delay"}, {"ms", 300}}, 1, 0, ""},
        {"withhold", {{"kind", "withhold"}}, 0, 0, "http error - status = timeout (request \"faulty\")", true},
        {"status 500", {{"kind", "status"}, {"status", 500}}, 0, 0, "http error - status = 500 (request \"faulty\")"},
        {"server error", {{"kind", "status"}, {"status", 200}, {"body", {{"result", {{"status", "error"}, {"msg", "no"}}}}}}, 0, 1,
            "error - no (request \"faulty\")"},
        {"not gzip", {{"kind", "notGzip"}}, 0, 0, "json error - the answer body is not readable gzip"},
        {"not JSON", {{"kind", "notJson"}}, 0, 0, "json error - "},
        {"unknown event", {{"kind", "unknownEvent"}}, 0, 0, "json error - unknown \"$type\" \"unknownTestEvent\""},
        {"wrong id", {{"kind", "wrongId"}}, 0, 0, "received a timed out request 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases wait for similar lines, such as the time-out, so a line left by an earlier
        // case must not satisfy a later one.
        log.Clear();
        engine::Json fault = c.fault;
        fault["cmd"] = "fault";
        fault["action"] = "faulty";
        server.Control(fault);

        Outcomes outcomes;
        // Taken before the request is made, so that an end that comes at once is counted too.
        int endsBefore = road->ends;
        outcomes.Run("faulty");
        if (c.needsTimeOut) {
            // The wrong id case logs its line when the answer arrives, so the test waits for it
            // and then checks that the request is still open. The withheld answer logs its line
            // only at the time-out, so here the client just runs for 300 ms.
            if (c.logged.rfind("received", 0) == 0)
                ASSERT_TRUE(road->RunUntil([&] { return log.Contains(c.logged); }));
            else
                road->RunFor(std::chrono::milliseconds(300));
            EXPECT_EQ(road->ends, endsBefore) << "still waiting for its answer";
            PassTheTimeOut();
            ASSERT_TRUE(road->RunUntil([&] { return log.Contains("http error - status = timeout"); }));
        } else {
            ASSERT_TRUE(road->RunUntil([&] { return !c.logged.empty() ? log.Contains(c.logged) : outcomes.successes > 0; }));
        }
        // Settled alone would also hold if nothing had ended since the case began; the second
        // condition asks for at least one new end.
        ASSERT_TRUE(road->RunUntil([&] { return Settled() && road->ends > endsBefore; }));
        EXPECT_EQ(outcomes.successes, c.successes);
        EXPECT_EQ(outcomes.errors, c.errors);

        // Nothing lost: the next request goes through as usual.
        Outcomes after;
        after.Run("afterFault");
        ASSERT_TRUE(road->RunUntil([&] { return after.successes == 1 && Settled(); }));
    }
    EXPECT_FALSE(server.RecordedRequests("reportClientError").empty()) << "the unreadable answers were reported";
}

// Each test runs twice, with names ending in Revision3 and Revision4, so a failure shows which
// revision it belongs to.
INSTANTIATE_TEST_SUITE_P(EngineIo, RequestRoadE2E, ::testing::Values(3, 4),
    [](const ::testing::TestParamInfo<int>& revision) { return "Revision" + std::to_string(revision.param); });

} // namespace
} // namespace e2e
